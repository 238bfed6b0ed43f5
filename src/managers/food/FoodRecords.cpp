/*
 * Converts database rows into the food record types, one fromRow() per type. Each starts from a
 * default record and fills it column by column through take(), whose overload follows the type of
 * the field. Column and field names often differ, so the strings here are the only link between
 * table and record. A misspelt column raises no error: the field just keeps its default.
 */
#include "managers/food/FoodRecords.h"

#include "platform/Sql.h"

namespace {

// A column that the table lacks leaves the field's default; NULL gives "" or 0.
void take(const SqlRow &row, const char *column, QString &field)
{
    if (row.has(column))
        field = row.text(column);
}

void take(const SqlRow &row, const char *column, int &field)
{
    if (row.has(column))
        field = row.integer(column);
}

} // namespace

// Without a `name` column the name stays "undefined", while a NULL in it gives "". In the same way
// a missing `id` stays -1 and a NULL one becomes 0.
Restaurant Restaurant::fromRow(const SqlRow &row)
{
    Restaurant restaurant;
    take(row, "restaurant_header_images", restaurant.headerImages);
    take(row, "id", restaurant.id);
    take(row, "name", restaurant.name);
    take(row, "phonenumber", restaurant.phoneNumber);
    take(row, "email", restaurant.email);
    take(row, "content", restaurant.content);
    take(row, "reservation_content", restaurant.reservationContent);
    take(row, "buttons", restaurant.buttons);
    // A missing column and a NULL both end as "", which equals NOT_SET, so either way there is no
    // extra button.
    take(row, "extra_button", restaurant.extraButton);
    take(row, "content_source_id", restaurant.contentSourceId);
    take(row, "folder1_url", restaurant.pdfURL1);
    take(row, "folder2_url", restaurant.pdfURL2);
    return restaurant;
}

// The body text comes from `html_content` here, whereas the other records read theirs from
// `content`.
RestaurantContent RestaurantContent::fromRow(const SqlRow &row)
{
    RestaurantContent content;
    take(row, "content_header_images", content.headerImages);
    take(row, "id", content.id);
    take(row, "restaurant_id", content.restaurant_id);
    take(row, "title", content.title);
    take(row, "html_content", content.content);
    take(row, "note_content", content.noteContent);
    take(row, "type", content.type);
    take(row, "phonenumber", content.phonenumber);
    return content;
}

// The summary pair and the title and content pair are separate columns. The note is read from
// `note`, not from `note_content` as in RestaurantContent.
Promotion Promotion::fromRow(const SqlRow &row)
{
    Promotion promotion;
    take(row, "content_header_images", promotion.headerImages);
    take(row, "id", promotion.id);
    take(row, "summary_title", promotion.summaryTitle);
    take(row, "summary", promotion.summary);
    take(row, "content_title", promotion.title);
    take(row, "content", promotion.content);
    take(row, "restaurant_image", promotion.restaurantImage);
    take(row, "note", promotion.noteContent);
    take(row, "content_source_id", promotion.contentSourceId);
    return promotion;
}

Tip Tip::fromRow(const SqlRow &row)
{
    Tip tip;
    take(row, "id", tip.id);
    take(row, "restaurant_id", tip.restaurant_id);
    take(row, "content", tip.content);
    return tip;
}

GlobalContent GlobalContent::fromRow(const SqlRow &row)
{
    GlobalContent content;
    take(row, "content_header_images", content.headerImages);
    take(row, "id", content.id);
    take(row, "image", content.image);
    take(row, "content", content.content);
    take(row, "name", content.name);
    return content;
}
