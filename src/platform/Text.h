#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

/// Conversions of texts, among them those that come from outside.
namespace Text {

using Replacements = std::vector<std::pair<QString, QString>>;

/// Replaces the first occurrence of each placeholder in one pass: a value is never searched for placeholders.
QString fill(const QString &pattern, const Replacements &replacements);

/// A finite decimal number, blanks around it allowed.
std::optional<double> toNumber(const QString &text);
/// The whole part of such a number, when an int holds it.
std::optional<int> toInt(const QString &text);

/// A text reply in the character set that its media type names; UTF-8 where it names none, or one that is
/// not known.
QString decode(const QByteArray &bytes, const QString &contentType);

/// Standard alphabet with "=" fill, one byte for each character: the low eight bits of its code.
QString toBase64(const QString &text);
/// The same, with a line feed after every 76th character of the result, the last one included.
QString toBase64Lines(const QString &text);

} // namespace Text
