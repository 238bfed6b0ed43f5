/*
 * Turns text from outside into values and encodings, and bad input gives an empty optional or a
 * fallback instead of an exception. Numbers pass through one strict step: toInt builds on
 * toNumber, which also refuses infinity and NaN. The line-wrapped Base64 likewise builds on the
 * plain one. Nothing is kept between calls but one compiled pattern.
 */
#include "platform/Text.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

QString Text::fill(const QString &pattern, const Replacements &replacements)
{
    // Keyed by position, so the pattern is filled from left to right whatever the order of the
    // replacements. Where two placeholders match at one position, emplace keeps the earlier in the
    // list.
    std::map<qsizetype, const Replacements::value_type *> found;
    for (const auto &replacement : replacements) {
        if (const qsizetype position = pattern.indexOf(replacement.first); position >= 0)
            found.emplace(position, &replacement);
    }

    QString result;
    qsizetype copied = 0;
    for (const auto &[position, replacement] : found) {
        // A placeholder that overlaps one already replaced is skipped: in "abc", "ab" moves copied
        // to 2, so "bc" at 1 is left out.
        if (position < copied)
            continue;
        result += QStringView(pattern).sliced(copied, position - copied);
        result += replacement->second;
        copied = position + replacement->first.size();
    }
    return result += QStringView(pattern).sliced(copied);
}

std::optional<double> Text::toNumber(const QString &text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> Text::toInt(const QString &text)
{
    using Limits = std::numeric_limits<int>;
    const auto number = toNumber(text);
    // Checked before the cast, as converting a double that an int cannot hold is undefined. The
    // cast cuts toward zero: "12.9" gives 12 and "-12.9" gives -12.
    if (!number || *number < Limits::min() || *number > Limits::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

QString Text::toBase64(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(),
                           [](QChar letter) { return static_cast<char>(letter.cell()); });
    return QString::fromLatin1(bytes.toBase64());
}

QString Text::toBase64Lines(const QString &text)
{
    constexpr qsizetype LineLength = 76;
    const QString encoded = toBase64(text);
    QString lines;
    for (qsizetype start = 0; start < encoded.size(); start += LineLength) {
        lines += QStringView(encoded).sliced(start, std::min(LineLength, encoded.size() - start));
        // A short last line gets no line feed: 80 encoded characters become 76 with one and 4
        // without.
        if (start + LineLength <= encoded.size())
            lines += '\n';
    }
    return lines;
}

QString Text::decode(const QByteArray &bytes, const QString &contentType)
{
    static const QRegularExpression charset(R"(;\s*charset\s*=\s*"?([^";\s]+))",
                                            QRegularExpression::CaseInsensitiveOption);
    const QString name = charset.match(contentType).captured(1);
    QStringDecoder decoder(name.toLatin1().constData());
    if (name.isEmpty() || !decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}
