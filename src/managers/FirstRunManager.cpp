#include "managers/FirstRunManager.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Layouts.h"
#include "platform/Storage.h"

using Sizes = ApplicationInterfaceConstants;

namespace {

const Logger logger("FirstRunManager");

constexpr auto MarkerFile = ".QMFirstRun";
constexpr auto MarkerText = "1";
constexpr auto PhoneScreen = "FirstRunContentView";

bool writeFirstRunShowed()
{
    logger.debug("writeFirstRunShowed");
    const Storage::Outcome written = Storage::write(Storage::path(MarkerFile), MarkerText, Storage::path());
    if (!written)
        logger.warn("writeFirstRunShowed, error while writing signal file: {0}", written.error);
    return bool(written);
}

} // namespace

void FirstRunManager::showFirstRunWindow(bool force)
{
    if (_firstRunWindow || (!force && (std::exchange(_skipNextOffer, false) || !shouldShowFirstRunWindow())))
        return;
    logger.debug("showFirstRunWindow, forced: {0}", force);

    if (QM::isPhone()) {
        QM::getMain().navigator().pushView(PhoneScreen, {{"enableBackAction", force}});
        return;
    }
    const qreal margin = Sizes::PopupPaddingFirstRun();
    _firstRunWindow = PopupManager::createPopup(
        {.title = "",
         .width = std::min(QM::getWidth() - margin, Sizes::PopupWidth()),
         .height = std::min(QM::getHeight() - margin, Sizes::PopupHeight() - 2 * Sizes::ActionbarHeight()),
         .showCloseButton = false});
    _firstRunWindow->setContent(createLayoutItem("FirstRunContent", nullptr));
}

bool FirstRunManager::shouldShowFirstRunWindow() const
{
    logger.debug("shouldShowFirstRunWindow");
    if (!QFile::exists(Storage::path(MarkerFile)))
        return true;
    const Storage::Content marker = Storage::read(Storage::path(MarkerFile));
    if (!marker)
        logger.warn("shouldShowFirstRunWindow, error while handling signal file: {0}", marker.error);
    return marker.bytes != MarkerText;
}

void FirstRunManager::closeFirstRunWindow()
{
    logger.debug("closeFirstRunWindow");
    ViewNavigator &navigator = QM::getMain().navigator();
    if (navigator.activeView() && navigator.activeView()->objectName() == PhoneScreen)
        navigator.popView(Transition::SlideRight);
    PopupManager::closePopup(std::exchange(_firstRunWindow, nullptr));

    // The pop activates the language screen again. Without the marker the guest would never get past this.
    _skipNextOffer = !writeFirstRunShowed() && QM::isPhone();
}
