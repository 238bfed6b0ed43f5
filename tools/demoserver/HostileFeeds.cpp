/*
 * Builds news feeds in memory, either of many small items or of a few whose text is nested deeply.
 * One helper writes an item, another wraps the items in a document, and a lookup by name chooses
 * among fixed sizes.
 */
#include "demoserver/HostileFeeds.h"

namespace demo::HostileFeeds {
namespace {

// The short text goes into a CDATA section as it is, so an XML parser sees its tags as plain text,
// and it must not contain the mark that ends such a section.
QByteArray item(int index, const QByteArray &shortText)
{
    const QByteArray number = QByteArray::number(index);
    return "<item><id>" + number + "</id><dbid>" + number
           + "</dbid><type>park</type><action>nothing</action><title>Message " + number
           + "</title><short_content><![CDATA[" + shortText
           + "]]></short_content><date>2027-03-07</date><time>10.15</time></item>\n";
}

QByteArray feed(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<news>\n" + items + "</news>\n";
}

} // namespace

QByteArray manyItems(qsizetype bytes)
{
    QByteArray items;
    // The size is checked between whole items and without the wrapper, so the feed ends slightly
    // above the limit.
    for (int index = 0; items.size() < bytes; ++index)
        items += item(index, "A <b>short</b> text of a few words.");
    return feed(items);
}

QByteArray nestedMarkup(int depth, int items, bool lists)
{
    const QByteArray open = lists ? "<ul><li>" : "<b>";
    const QByteArray close = lists ? "</li></ul>" : "</b>";
    const QByteArray text = open.repeated(depth) + "Deep" + close.repeated(depth);
    QByteArray all;
    for (int index = 0; index < items; ++index)
        all += item(index, text);
    return feed(all);
}

QByteArray named(const QString &name)
{
    constexpr qsizetype LargeFeedBytes = 5'000'000;
    constexpr int NestedDepth = 16'000;
    constexpr int NestedItems = 10;
    constexpr int ListDepth = 6'000;
    if (name == "large")
        return manyItems(LargeFeedBytes);
    if (name == "nested")
        return nestedMarkup(NestedDepth, NestedItems);
    if (name == "lists")
        return nestedMarkup(ListDepth, 1, true);
    return {};
}

} // namespace demo::HostileFeeds
