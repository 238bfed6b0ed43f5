/*
 * Builds SQL scripts that create and fill a park database, and returns them as text without
 * running them. Both scripts take their tables and columns from `Columns`, so a column added there
 * reaches both. One puts the same expression into each column; the other creates empty tables and
 * then inserts rows that name few columns. Values are spliced in as SQL and not bound, so a text
 * must bring its own quotes.
 */
#include "support/ParkFixtures.h"

namespace ParkFixtures {

// The names go into the scripts without quotes, so each must be a plain SQL identifier.
const QList<std::pair<QString, QStringList>> Columns{
    {"parks",
     {"id", "reception_phonenumber", "food_supplier", "twitter", "facebook", "restaurants", "delivery",
      "supermarkt", "events"}},
    {"opening_hours",
     {"id", "type", "title", "start_time", "end_time", "assoc_restaurant_formula", "location_id"}},
    {"activities",
     {"id", "activity_id", "type", "title", "age", "price", "location", "videopath", "start_time", "end_time",
      "description", "note"}},
    {"advertisements", {"image_source", "link_type", "link", "position"}},
    {"hotspots", {"id", "title", "content", "content_type", "content_id", "content_header_image"}},
    {"promotions", {"id", "type", "description", "week"}},
    {"restaurants",
     {"id", "name", "phonenumber", "email", "content", "reservation_content", "buttons", "extra_button",
      "content_source_id", "folder1_url", "folder2_url", "restaurant_header_images"}},
    {"restaurants_content",
     {"id", "restaurant_id", "type", "title", "html_content", "note_content", "phonenumber",
      "content_header_images"}},
    {"restaurants_tips", {"id", "restaurant_id", "content"}},
    {"food_promotions",
     {"id", "content_source_id", "summary_title", "summary", "content_title", "content", "note",
      "content_header_images", "restaurant_image"}},
    {"food_global_content", {"id", "name", "image", "content", "content_header_images"}},
};

// Each entry is an SQL expression that SQLite evaluates while it makes the table. In the entry
// with DROP TABLE the doubled quote stands for one, so the whole stays a single text: %'); DROP
// TABLE parks; --. The last entry gives a long text from a short script: 200000 zero bytes become
// 400000 hex digits, and each pair of them turns into the five characters of 'long ', a million in
// all.
const QStringList OddValues{"NULL",
                            "'x'",
                            "x'00ff'",
                            "''",
                            "-1",
                            "9223372036854775807",
                            "-1.5e308",
                            "'<b>' || char(0) || '</b>'",
                            "'%''); DROP TABLE parks; --'",
                            "replace(hex(zeroblob(200000)), '00', 'long ')"};

// `value` is evaluated anew for each column and row, and must be an expression that can stand in a
// SELECT list.
QString everyColumnHolds(const QString &value)
{
    QString script;
    for (const auto &[table, columns] : Columns) {
        QStringList selected;
        for (const QString &column : columns)
            selected << value + " AS " + column;
        // The aliases in the SELECT name the new table's columns. UNION ALL keeps both equal rows,
        // where UNION would merge them into one. One arg() call with both texts replaces them in a
        // single pass, so a percent sign within a value is not taken for a placeholder.
        script +=
            QString("CREATE TABLE %1 AS SELECT %2 UNION ALL SELECT %2;\n").arg(table, selected.join(", "));
    }
    // These run after the loop, when the tables exist. The first has no WHERE, so both rows of
    // parks get id 1 and every section. The second changes only the first restaurant, and the
    // other keeps the odd value as its name.
    return script
           + "UPDATE parks SET id = 1, food_supplier = 'MERANDO', restaurants = 1, delivery = 1, "
             "supermarkt = 1, events = 1;\n"
             "UPDATE restaurants SET name = 'Supermarkt' WHERE rowid = 1;\n";
}

namespace {

/// A row that names only some of its table's columns; the others are NULL.
QString row(const QString &table, const QList<std::pair<QString, QString>> &values)
{
    // The two lists grow in step, so that each name meets its value: id with 1 and week with 24
    // give (id, week) VALUES (1, 24). At least one pair is needed, as SQLite takes no empty column
    // list.
    QStringList names;
    QStringList held;
    for (const auto &[name, value] : values) {
        names << name;
        held << value;
    }
    return QString("INSERT INTO %1 (%2) VALUES (%3);\n").arg(table, names.join(", "), held.join(", "));
}

// Makes an SQL text literal. `value` must hold no apostrophe, since none is doubled here; the
// Sparse texts that pass through have none.
QString text(const char *value)
{
    return '\'' + QString(value) + '\'';
}

} // namespace

QString sparsePark(const QDateTime &now)
{
    using namespace Sparse;
    QString script;
    // The columns are declared without a type, so SQLite stores what the INSERT writes: 1 stays an
    // integer and '1' would stay a text.
    for (const auto &[table, columns] : Columns)
        script += QString("CREATE TABLE %1 (%2);\n").arg(table, columns.join(", "));

    // A full hour on the day of `now`, read as local time, in seconds since 1970.
    const auto at = [&now](int hour) {
        return QString::number(QDateTime(now.date(), {hour, 0}).toSecsSinceEpoch());
    };
    // Rows 2 and 3 of restaurants are the supermarket and the delivery; the content and the tip
    // point to row 1 through restaurant_id. The promotion carries the ISO week of `now`, which is
    // 24 for 16 June 2027.
    return script
           + row("parks", {{"id", "1"},
                           {"food_supplier", "'MERANDO'"},
                           {"restaurants", "1"},
                           {"delivery", "1"},
                           {"supermarkt", "1"},
                           {"events", "1"}})
           + row("opening_hours", {{"id", "1"}, {"title", text(OpeningHoursTitle)}, {"start_time", at(9)}})
           + row("activities",
                 {{"id", "1"}, {"title", text(ActivityTitle)}, {"start_time", at(14)}, {"end_time", at(15)}})
           + row("advertisements", {{"image_source", "'missing.jpg'"}})
           + row("hotspots", {{"id", "1"}, {"title", text(HotspotTitle)}})
           + row("promotions", {{"id", "1"},
                                {"type", "'FOOD'"},
                                {"description", text(PromoText)},
                                {"week", QString::number(now.date().weekNumber())}})
           + row("restaurants", {{"id", "1"},
                                 {"name", text(RestaurantName)},
                                 {"content", text(RestaurantText)},
                                 {"buttons", text(RestaurantButtons)}})
           + row("restaurants", {{"id", "2"}, {"name", "'Supermarkt'"}, {"content", text(SupermarketText)}})
           + row("restaurants", {{"id", "3"},
                                 {"name", "'Delivery'"},
                                 {"content", text(DeliveryText)},
                                 {"buttons", "'DELIVERY'"}})
           + row("restaurants_content", {{"id", "1"},
                                         {"restaurant_id", "1"},
                                         {"type", "'KIDSONLY'"},
                                         {"html_content", text(KidsText)}})
           + row("restaurants_tips", {{"id", "1"}, {"restaurant_id", "1"}, {"content", text(Tip)}})
           + row("food_promotions",
                 {{"id", "1"}, {"summary_title", text(PromotionTitle)}, {"content", text(PromotionText)}})
           + row("food_global_content", {{"id", "1"}, {"name", "'welcome'"}, {"content", text(WelcomeText)}});
}

} // namespace ParkFixtures
