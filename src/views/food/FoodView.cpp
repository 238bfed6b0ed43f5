/*
 * Steers the section's sub tabs, its Back steps and its popups. initialize() finds the inner
 * navigator, which most other methods work through, and ties it and the popup controller together
 * by signals. A button press is judged by the active sub screen: its stored record becomes the
 * popup's subject, and its picture header is paused until popupEnded. Going back undoes one level
 * at a time: first a pushed screen, then the selected sub tab, and after that the step is left to
 * the caller.
 */
#include "views/food/FoodView.h"

#include "components/imageheader/NewImageHeader.h"
#include "core/FoodViewConstants.h"
#include "core/MainTabs.h"
#include "managers/park/ParkManager.h"
#include "views/food/FoodSubBaseView.h"

namespace {
const Logger logger("FoodView");
}

// Returns the list it was given, so a caller can assign the result directly. Run it once per list:
// a second run would treat the finished addresses as names.
QStringList &FoodView::resolveImageHeaderPaths(QStringList &names)
{
    for (QString &name : names)
        name = FoodManager::getHeaderImageURL(name).toString();
    return names;
}

bool FoodView::useTabletMeasurements()
{
    return QM::isPhone() && QM::getWidth() < ApplicationInterfaceConstants::ImageHeaderDefaultWidth();
}

void FoodView::initialize()
{
    // Has to come first: hideSubTabs() and the connection to the navigator's change signal below
    // both use the pointer.
    _subNavigator = findChild<TabbedViewNavigator *>("subNavigator");
    emit subNavigatorChanged();
    hideSubTabs();
    connect(&QM::getMain(), &QM::stageSizeChanged, this, &FoodView::measurementsChanged);
    connect(&_popups, &FoodPopupController::popupEnded, this, [this] {
        // The pointer is a QPointer and turns null if the header was destroyed with its screen
        // while the popup was open.
        if (_pausedHeader)
            _pausedHeader->resume();
        _pausedHeader = nullptr;
    });
    connect(&_popups, &FoodPopupController::openChanged, this, &FoodView::foodPopupOpenChanged);
    // A tablet's window belongs to the sub screen below it, and goes when the guest leaves that screen.
    connect(_subNavigator, &TabbedViewNavigator::change, &_popups, &FoodPopupController::leaveScreen);
    if (TabbedViewNavigator *main = navigator().parentNavigator())
        followTabTaps(*main);
}

void FoodView::followTabTaps(TabbedViewNavigator &main)
{
    // A tablet's window lets taps through: one on a tab closes it first, so that the tab can act.
    connect(&main, &TabbedViewNavigator::tabTapped, this, [this, &main](int index) {
        // The main navigator reports taps while other sections are showing too; those are not for
        // this one.
        if (main.activeView() != this)
            return;
        if (index == MainTabs::TABBARINDEX_EATDRINK)
            gotoIndexZero();
        else
            _popups.leaveScreen();
    });
}

void FoodView::hideSubTabs()
{
    // Once: a later change of the park's flags leaves the bar as it is.
    const ParkData *park = ParkManager::getInstance().activePark();
    // Without an active park no tab is hidden.
    if (!park)
        return;
    const std::pair<int, bool> offered[]{{TABBARINDEX_FOOD_DELIVERY, park->hasDeliveryButton()},
                                         {TABBARINDEX_FOOD_EVENTS, park->hasEventsButton()},
                                         {TABBARINDEX_FOOD_SUPERMARKET, park->hasSupermarktButton()},
                                         {TABBARINDEX_FOOD_RESTAURANTS, park->hasRestaurantsButton()}};
    for (const auto &[index, shown] : offered) {
        // The tab loses its button but keeps its place, so the TABBARINDEX constants still match
        // the navigator's indexes.
        if (!shown)
            _subNavigator->navigatorAt(index)->setProperty("tabButtonVisible", false);
    }
}

View *FoodView::activeSubView() const
{
    return _subNavigator ? _subNavigator->activeView() : nullptr;
}

void FoodView::gotoIndexZero()
{
    // A stack of one holds just the tab's first screen and has nothing to pop.
    if (ViewNavigator *selected = _subNavigator->selectedNavigator(); selected && selected->length() > 1)
        selected->popToFirstView();
    // Also hours still on their way: they would open over the start page.
    _popups.closePhonePopupContentAndDispatchEvents();
    // The bar's mode is set after the tab is selected, because sub screens set it to Back when
    // they are activated.
    _subNavigator->setSelectedIndex(TABBARINDEX_FOOD_HOME);
    setActionBarButtonMode(ActionBarButtonModeHome);
}

// One step per call. With a restaurant open on the restaurants tab the stack length is 2: the
// first call pops it, the second goes from index 1 to 0, and the third finds nothing to undo and
// answers false.
bool FoodView::handleCustomBackAction()
{
    View *active = activeSubView();
    if (!active)
        return false;
    // Above a first screen there is only a restaurant or a phone popup.
    if (active->navigator().length() > 1) {
        active->navigator().popView();
        // After the pop, so that the controller also forgets a popup whose screen has just gone,
        // or hours still on their way.
        _popups.closePhonePopupContentAndDispatchEvents();
        return true;
    }
    if (_subNavigator->selectedIndex() != TABBARINDEX_FOOD_HOME) {
        gotoIndexZero();
        return true;
    }
    logger.warn("handleCustomBackAction, invalid new view type, can NOT execute back action.");
    return false;
}

bool FoodView::goBackWhenPossible()
{
    if (handleCustomBackAction())
        return true;
    // Reached when there is no active sub screen: the custom step gives up early then, although
    // another tab than the welcome page may be selected.
    if (_subNavigator && _subNavigator->selectedIndex() != TABBARINDEX_FOOD_HOME) {
        gotoIndexZero();
        return true;
    }
    return false;
}

void FoodView::phonePopupPushed()
{
    setActionBarButtonMode(ActionBarButtonModeBack);
}

void FoodView::contentButtonPressed(const QString &code)
{
    // Null when the active view is not one of the food screens; the press then has no record and
    // no header.
    const auto *screen = qobject_cast<FoodSubBaseView *>(activeSubView());
    // A copy that lives until the end of the call; the restaurant pointer below points into it.
    const std::optional<FoodRecord> record = screen ? screen->viewData() : std::nullopt;
    const auto *restaurant = record ? std::get_if<Restaurant>(&*record) : nullptr;

    const FoodContentCodes::Entry *entry = FoodContentCodes::find(code);
    // A PDF goes to the native viewer and never reaches the popup controller, so no header is
    // paused. Without a restaurant the press does nothing.
    if (entry && entry->press == FoodContentCodes::Press::Pdf) {
        if (restaurant) {
            FoodManager::getInstance().displayPDFUsingNativeViewer(
                restaurant->pdfURL1,
                entry->pdfTitle ? std::optional<QString>(entry->pdfTitle) : std::nullopt);
        }
        return;
    }
    // The header rests below a popup, until it ends.
    auto *header = screen ? screen->findChild<NewImageHeader *>("imageHeader") : nullptr;
    // The header is paused only if a popup really opened. After a refused press no popupEnded
    // would follow from it to resume the header.
    if (_popups.createFoodPopup(restaurant ? PopupSubject(*restaurant) : PopupSubject(), code) && header) {
        header->pause();
        _pausedHeader = header;
    }
}

void FoodView::openPromotion(const Promotion &promotion)
{
    // The promotion is passed as the subject itself, so the active screen's stored record plays no
    // part.
    _popups.createFoodPopup(promotion, FoodContentCodes::FIXED_CONTENT_PROMOTIONS);
}
