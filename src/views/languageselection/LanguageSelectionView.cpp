/*
 * Fills the language list from a bundled XML resource whenever the view activates, and empties it
 * when the view leaves the stage. A selected index is turned back into its row, whose locale goes
 * to the language manager before the park selection replaces this view. Activation also queues the
 * introduction window.
 */
#include "views/languageselection/LanguageSelectionView.h"

#include "managers/FirstRunManager.h"
#include "managers/LanguageManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "platform/XmlElement.h"
#include "ui/ViewNavigator.h"
#include "utils/graphics/QMLanguageListRendererIconGraphics.h"

namespace {

const Logger logger("LanguageSelectionView");

QUrl flagOf(const QString &locale)
{
    using Flags = QMLanguageListRendererIconGraphics;
    const QHash<QString, QUrl> flags{{"nl_NL", Flags::NLIcon()},
                                     {"fr_FR", Flags::FRIcon()},
                                     {"de_DE", Flags::DEIcon()},
                                     {"en_US", Flags::ENIcon()}};
    // A locale without an entry, say es_ES, gives an empty URL, so its row carries no flag.
    return flags.value(locale);
}

} // namespace

void LanguageSelectionView::viewActivate()
{
    logger.debug("viewActivateHandler, creating language list...");
    const XmlElement root = XmlElement::fromResource(":/data/languages.xml");
    QList<LanguageRow> rows;
    // Each child of the root becomes a row, in document order and whatever its tag.
    for (const XmlElement &language : root.children) {
        const QString locale = language.attribute("localization");
        rows << LanguageRow{localized("LANG_" + language.attribute("name")), locale, flagOf(locale)};
    }
    _languages.setRows(rows);
    logger.debug("viewActivateHandler, {0} items created in language list.", rows.size());

    // In a turn of its own, so that building the two screens never holds the first frames up at once.
    QMetaObject::invokeMethod(
        this, [] { FirstRunManager::getInstance().showFirstRunWindow(); }, Qt::QueuedConnection);
}

void LanguageSelectionView::removedFromStage()
{
    logger.debug("viewRemovedFromStageHandler, unloading view resources.");
    _languages.setRows({});
}

void LanguageSelectionView::languageSelectedHandler(int index)
{
    // The index comes from QML; one that matches no row gives null and changes neither language
    // nor view.
    const LanguageRow *row = _languages.rowAt(index);
    if (!row)
        return;
    logger.debug("languageSelectedHandler, Selected index: {0}", index);
    LanguageManager::getInstance().changeLanguage(row->localization);
    navigator().replaceView("ParkSelectionView");
}
