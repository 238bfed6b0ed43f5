#pragma once

#include "managers/news/NewsItem.h"

#include <optional>

/// Reads a news feed: every child of the root element is a message, whatever its name.
namespace NewsFeed {

struct Parsed {
    /// Nothing for a text that is not well-formed XML; a text without any markup holds no messages.
    std::optional<QList<NewsItem>> items;
    /// The reader's reason, when there are no items.
    QString error;
    /// Whether messages beyond `InputLimits::MaxNewsItems` were left unread.
    bool cut = false;
};

/// Reads the feed in the encoding that it declares. Runs on any thread.
Parsed parse(const QByteArray &document);

} // namespace NewsFeed
