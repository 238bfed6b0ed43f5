#pragma once

#include <QByteArray>
#include <QString>

/// News feeds that no real server sends, for measuring and testing how the app copes with them.
namespace demo::HostileFeeds {

/// Small messages, each a card with a title, a short text and a date, until the feed is about `bytes` long.
QByteArray manyItems(qsizetype bytes);
/// `items` messages whose short text nests `depth` bold tags, or list items when `lists` is set.
QByteArray nestedMarkup(int depth, int items = 1, bool lists = false);
/// A feed named on the command line: "large" (5 MB), "nested" (ten messages nested 16,000 deep) or
/// "lists" (one message of 6,000 nested list items); empty for any other name.
QByteArray named(const QString &name);

} // namespace demo::HostileFeeds
