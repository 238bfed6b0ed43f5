#pragma once

#include "managers/news/NewsItem.h"

#include <optional>

/// Reads a news feed: every child of the root element is a message, whatever its name.
namespace NewsFeed {

/// The largest feed that is fetched. A season's messages with their HTML come to well under a megabyte;
/// beyond this a feed is no list that a guest could read, and it would only hold memory and the reader.
inline constexpr qint64 MaxFeedBytes = qint64{8} * 1024 * 1024;
/// The most messages that are read. A park shows a few dozen; beyond 500 cards nobody scrolls, and the
/// smallest message in the feed would otherwise cost hundreds of bytes for each of its few.
inline constexpr qsizetype MaxItems = 500;
/// The most of a field that is kept: laying out one paragraph takes the square of its length, so a megabyte
/// would hold the screen for minutes. No message comes near it.
inline constexpr qsizetype MaxFieldLength = 50'000;

struct Parsed {
    /// Nothing for a text that is not well-formed XML; a text without any markup holds no messages.
    std::optional<QList<NewsItem>> items;
    /// The reader's reason, when there are no items.
    QString error;
    /// Whether messages beyond `MaxItems` were left unread.
    bool cut = false;
};

/// Reads the feed in the encoding that it declares. Runs on any thread.
Parsed parse(const QByteArray &document);

} // namespace NewsFeed
