/*
 * Builds news feeds and tap-area lists as byte arrays in memory. A feed is a run of items from one
 * helper, wrapped by another, and its size or the nesting of its first item is up to the caller.
 * Tap areas are laid out on a grid whose shape follows the picture.
 */
#include "demoserver/HostileFiles.h"

#include <QDate>
#include <QPoint>
#include <QString>

#include <cmath>

namespace demo::HostileFiles {
namespace {

QByteArray newsItem(int id, const QByteArray &shortContent)
{
    // Each call of arg fills the lowest marker left, so the short content must not hold markers
    // such as %3 of its own. The date is today's, so the bytes differ from day to day.
    return QString("<item><id>%1</id><dbid>%1</dbid><type>park</type><action>open</action>"
                   "<title>News item %1</title><short_content><![CDATA[%2]]></short_content>"
                   "<content>Item %1 of a long feed.</content><date>%3</date><time>09.00</time></item>\n")
        .arg(id)
        .arg(QString::fromUtf8(shortContent))
        .arg(QDate::currentDate().toString(Qt::ISODate))
        .toUtf8();
}

QByteArray feed(const QByteArray &items)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           "\n<news>\n"
           + items + "</news>\n";
}

/// Places on a grid over the picture, row by row, so that a count fills it evenly.
QPoint spread(int index, int count, int width, int height)
{
    // For 50 places on 800 by 400 pixels this gives sqrt(100) = 10 columns and 5 rows; index 23 is
    // then in column 3 and row 2, at x = 240 and y = 160.
    const int columns = std::max(1, static_cast<int>(std::sqrt(double(count) * width / std::max(height, 1))));
    const int rows = (count + columns - 1) / columns;
    return {index % columns * width / columns, index / columns * height / std::max(rows, 1)};
}

} // namespace

QByteArray newsFeedOfSmallItems(qsizetype bytes)
{
    QByteArray items;
    for (int id = 1; items.size() < bytes; ++id)
        items += newsItem(id, "A <b>short</b> text.");
    return feed(items);
}

QByteArray newsFeedWithNestedMarkup(int depth)
{
    const QByteArray nested = QByteArray("<b>").repeated(depth) + "deep" + QByteArray("</b>").repeated(depth);
    QByteArray items = newsItem(1, nested);
    // Ordinary items follow the nested one, so the feed has five items whatever the depth.
    for (int id = 2; id <= 5; ++id)
        items += newsItem(id, "A <b>short</b> text.");
    return feed(items);
}

QByteArray tapAreas(int count, int width, int height)
{
    QByteArray areas = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<clickareas>\n";
    for (int index = 0; index < count; ++index) {
        const QPoint place = spread(index, count, width, height);
        areas += QString(R"(<area x="%1" y="%2" width="8" height="8" action="https://example.com/area/%3"/>)")
                     .arg(place.x())
                     .arg(place.y())
                     .arg(index)
                     .toUtf8()
                 + '\n';
    }
    return areas + "</clickareas>\n";
}

} // namespace demo::HostileFiles
