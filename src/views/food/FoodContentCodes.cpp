/*
 * Answers every question about a content code from one static table. `find` looks up the row, and
 * the icon, label and button functions build on it, each with its own fallback for a code that has
 * no row. Nothing is stored per caller.
 */
#include "views/food/FoodContentCodes.h"

#include "platform/LocalizedStrings.h"
#include "utils/graphics/FoodViewIconGraphics.h"

#include <algorithm>

using Icons = FoodViewIconGraphics;
using Press = FoodContentCodes::Press;

const QList<FoodContentCodes::Entry> &FoodContentCodes::FIXED_CONTENT()
{
    // Built once, on the first call. Icons are held as function pointers, so an icon address is
    // only made when a button or popup asks for it.
    static const QList<Entry> table{
        {.code = FIXED_CONTENT_OPENINGHOURS, .icon = &Icons::openIcon, .press = Press::OpeningHours},
        {.code = FIXED_CONTENT_MENU, .icon = &Icons::menuIcon, .press = Press::Pdf},
        {.code = FIXED_CONTENT_KIDS, .icon = &Icons::kidsIcon, .colourIcon = &Icons::kidsColourIcon},
        {.code = FIXED_CONTENT_RESERVATION,
         .icon = &Icons::reservationIcon,
         .press = Press::Form,
         .formLayout = "ReservationTabsContainer"},
        {.code = FIXED_CONTENT_LAZYBREAKFAST, .icon = &Icons::lazyIcon},
        {.code = FIXED_CONTENT_TABLECOOKING, .icon = &Icons::tableIcon},
        {.code = FIXED_CONTENT_PIZZADELIVERY, .icon = &Icons::pizzaIcon},
        {.code = FIXED_CONTENT_MEALHOPPER, .icon = &Icons::pizzaIcon},
        {.code = FIXED_CONTENT_ASS, .icon = &Icons::assIcon},
        {.code = FIXED_CONTENT_DELIVERY, .icon = &Icons::delIcon},
        // The folder's title is the same in every language.
        {.code = FIXED_CONTENT_FOLDER, .icon = &Icons::menuIcon, .press = Press::Pdf, .pdfTitle = "Folder"},
        {.code = FIXED_CONTENT_PROMOTIONS},
        {.code = FIXED_CONTENT_TREEHOPKIDS,
         .icon = &Icons::treehopIcon,
         .colourIcon = &Icons::treehopColourIcon,
         .iconOnly = true},
    };
    return table;
}

const FoodContentCodes::Entry *FoodContentCodes::find(const QString &code)
{
    const QList<Entry> &table = FIXED_CONTENT();
    // The comparison is case-sensitive: "menu" does not find the MENU row.
    const auto entry = std::ranges::find_if(table, [&code](const Entry &e) { return code == e.code; });
    // The pointer leads into the static table, so callers may keep it but do not own it.
    return entry == table.end() ? nullptr : &*entry;
}

QUrl FoodContentCodes::getFixedIcon(const QString &code)
{
    const Entry *entry = find(code);
    return entry && entry->icon ? entry->icon() : QUrl();
}

QString FoodContentCodes::labelOf(const QString &code)
{
    return find(code) ? localized(code) : code;
}

ContentButton FoodContentCodes::contentButton(const QString &code)
{
    const Entry *entry = find(code);
    const bool iconOnly = entry && entry->iconOnly;
    // TREEHOPKIDS gives an empty label, type "icon_only" and its text as accessible name. MENU
    // gives a labelled "small" button with `opensPopup` false. An unknown "ABC" gives the label
    // "ABC", no icon and `opensPopup` true.
    return {.code = code,
            .label = iconOnly ? QString() : labelOf(code),
            .icon = getFixedIcon(code),
            .type = iconOnly ? "icon_only" : "small",
            .accessibleName = labelOf(code),
            .opensPopup = !entry || entry->press != Press::Pdf};
}

ContentButton FoodContentCodes::extraButton(const QString &code)
{
    ContentButton button = contentButton(code);
    // Replaces what `contentButton` chose: an unknown code is looked up as a text key here instead
    // of standing for itself, and an icon-only code gets its label back.
    button.label = button.accessibleName = localized(code);
    button.type = "small";
    return button;
}
