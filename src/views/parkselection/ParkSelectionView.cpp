/*
 * Lists the configured parks under their countries and opens the one that is chosen. The rows are
 * built at each activation and emptied when the view leaves the stage, so an index holds only for
 * the list on display, where headers count as rows too. A chosen park is passed to the manager
 * before the loading view takes over.
 */
#include "views/parkselection/ParkSelectionView.h"

#include "managers/park/ParkManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "ui/ViewNavigator.h"

#include <QRegularExpression>

namespace {

const Logger logger("ParkSelectionView");

/// French drops the vowel of "de" before one: "près d’Ermelo", not "près de Ermelo".
QString elided(QString location)
{
    // The word boundary spares a longer word that ends in "de", as in "monde Ermelo". The vowel is
    // only looked at, not matched, so it stays in the text.
    static const QRegularExpression beforeVowel(R"(\bde (?=[AEIOUYÀÂÉÈÊËÎÏÔÛaeiouyàâéèêëîïôû]))");
    return LocalizedStrings::getInstance().locale() == "fr_FR" ? location.replace(beforeVowel, "d’")
                                                               : location;
}

QString localizedLocation(const QString &location)
{
    Text::Replacements prefixes;
    for (const char *key : {"LOCATION_PREFIX1", "LOCATION_PREFIX2", "LOCATION_PREFIX3", "LOCATION_PREFIX4"})
        prefixes.emplace_back(QString("[%1]").arg(key), localized(key));
    // The prefixes are filled in first, so that a "de" at the end of one is also elided before the
    // place name.
    return elided(Text::fill(location, prefixes));
}

} // namespace

void ParkSelectionView::viewActivate()
{
    logger.debug("viewActivateHandler, creating park list...");
    QList<ParkRow> rows;
    for (const ConfiguredCountry &country : ParkManager::getParkConfigXML()) {
        rows << ParkRow{.isHeader = true, .name = localized(country.name)};
        for (const ConfiguredPark &park : country.parks)
            rows << ParkRow{false, park.name, park.id, park.rating, localizedLocation(park.location)};
    }
    _parks.setRows(rows);
    logger.debug("viewActivateHandler, {0} items created in park list.", rows.size());
}

void ParkSelectionView::removedFromStage()
{
    logger.debug("viewRemovedFromStageHandler, unloading view resources.");
    _parks.setRows({});
}

void ParkSelectionView::parkSelectedHandler(int index)
{
    const ParkRow *row = _parks.rowAt(index);
    // Headers can be tapped like any row but have no park to open.
    if (!row || row->isHeader)
        return;
    logger.debug("parkSelectedHandler, Selected index: {0}", index);
    ParkManager::getInstance().openPark(row->id, row->name);
    navigator().replaceView("LoadingView", {}, Transition::Zoom);
}

// While the back button is hidden the step back is declined with false; true reports that the
// language selection has replaced this view.
bool ParkSelectionView::goBackWhenPossible()
{
    if (_hideBackButton)
        return false;
    navigator().replaceView("LanguageSelectionView", {}, Transition::SlideRight);
    return true;
}
