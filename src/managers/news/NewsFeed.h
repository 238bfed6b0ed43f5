#pragma once

#include "managers/news/NewsItem.h"

#include <optional>

/// Reads a news feed: every child of the root element is a message, whatever its name.
namespace NewsFeed {

/// The most of a field that is kept: laying out one paragraph takes the square of its length, so a megabyte
/// would hold the screen for minutes. No message comes near it.
inline constexpr qsizetype MaxFieldLength = 50'000;

/// Nothing for a text that is not well-formed XML; a text without any markup holds no messages.
std::optional<QList<NewsItem>> parse(const QByteArray &document);

} // namespace NewsFeed
