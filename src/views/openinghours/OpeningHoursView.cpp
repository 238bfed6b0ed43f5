/*
 * Asks for the opening hours once and turns the answer into day columns. The id kept by initialize
 * picks out the view's own answer, after which openingHoursLoaded stops listening to the manager.
 */
#include "views/openinghours/OpeningHoursView.h"

#include "platform/Logger.h"
#include "views/openinghours/OpeningHoursList.h"

namespace {
const Logger logger("OpeningHoursView");
}

void OpeningHoursView::initialize()
{
    OpeninghoursManager &manager = OpeninghoursManager::getInstance();
    connect(&manager, &OpeninghoursManager::allOpeningHoursLoaded, this,
            &OpeningHoursView::openingHoursLoaded);
    // The answer has to come after this call returns: until then _request does not hold its id.
    _request = manager.loadOpeningHoursFromDatabase();
}

void OpeningHoursView::openingHoursLoaded(const OpeningHoursEvent &event)
{
    if (event.requestId != _request)
        return;
    disconnect(&OpeninghoursManager::getInstance(), nullptr, this, nullptr);
    logger.debug("openingHoursLoadedHandler, {0} rows", event.openingHours.size());
    showDays<OpeningHoursList>("OpeningHoursList", event.openingHours,
                               std::function(&OpeningHoursList::headerFor));
}
