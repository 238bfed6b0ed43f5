/*
 * Builds the welcome page from one table of sections, which serves both directions: initialize()
 * makes a button from each offered row, and onButtonReleased() finds the row again by the button's
 * name. The text and pictures come separately, as a global content record.
 */
#include "views/food/FoodWelcome.h"

#include "managers/park/ParkManager.h"
#include "platform/LocalizedStrings.h"
#include "views/food/FoodView.h"

namespace {

struct Section {
    const char *name;
    int subTab;
    const char *label;
    const char *icon;
    // The park's own test for the section, called through std::invoke on the active park.
    bool (ParkData::*offered)() const;
};

// The order of the rows is the order of the buttons on the page.
constexpr Section sections[]{
    {"restaurants", FoodView::TABBARINDEX_FOOD_RESTAURANTS, "FOOD_SECTION_RESTAURANTS",
     "food/icon_restaurant", &ParkData::hasRestaurantsButton},
    {"supermarket", FoodView::TABBARINDEX_FOOD_SUPERMARKET, "FOOD_SECTION_SUPERMARKET",
     "food/icon_supermarkt", &ParkData::hasSupermarktButton},
    {"delivery", FoodView::TABBARINDEX_FOOD_DELIVERY, "FOOD_SECTION_DELIVERY", "food/icon_delivery",
     &ParkData::hasDeliveryButton},
    {"events", FoodView::TABBARINDEX_FOOD_EVENTS, "FOOD_SECTION_EVENTS", "food/icon_acties",
     &ParkData::hasEventsButton},
};

} // namespace

FoodWelcome::FoodWelcome(QQuickItem *parent) : FoodSubBaseView(parent)
{
    // Overrides the base constructor, which turns the tab bar on for tablets, and so has to run
    // after it.
    setProperty("tabBarVisible", false);
}

void FoodWelcome::initialize()
{
    QList<NamedButton> buttons;
    const ParkData *park = ParkManager::getInstance().activePark();
    for (const Section &section : sections) {
        // With no active park all sections get a button, in line with the sub tabs, which then
        // stay visible too.
        if (!park || std::invoke(section.offered, park))
            buttons << NamedButton{section.name, localized(section.label), section.icon};
    }
    _sectionButtons.setRows(buttons);

    answers.take<GlobalContent>(
        FoodManager::getInstance().getGlobalFoodContent(FoodManager::GLOBAL_CONTENT_WELCOME, this),
        [this](const QList<GlobalContent> &records) {
            // Without a record the page keeps its buttons and simply has no text or pictures.
            if (!records.isEmpty())
                showGlobalContent(records.first());
        });
}

void FoodWelcome::onButtonReleased(const QString &name)
{
    // "delivery" matches the third row and gives sub tab 3; a name that matches no row gives index
    // 0.
    const auto section = std::ranges::find_if(sections, [&name](const Section &s) { return name == s.name; });
    const int index = section == std::end(sections) ? FoodView::TABBARINDEX_FOOD_HOME : section->subTab;
    if (TabbedViewNavigator *tabs = navigator().parentNavigator())
        tabs->setSelectedIndex(index);
}
