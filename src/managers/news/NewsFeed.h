#pragma once

#include "managers/news/NewsItem.h"

#include <optional>

/// Reads a news feed: every child of the root element is a message, whatever its name.
namespace NewsFeed {

/// Nothing for a text that is not well-formed XML; a text without any markup holds no messages.
std::optional<QList<NewsItem>> parse(const QByteArray &document);

} // namespace NewsFeed
