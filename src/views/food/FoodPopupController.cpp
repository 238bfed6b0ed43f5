/*
 * Runs the food section's popup from a press to its end, one at a time. `createFoodPopup` stores
 * the subject and code, then shows content at once or first waits for the opening hours. Content
 * popups appear empty and are filled when their records arrive. Every way of closing ends in
 * `unloadActivePopupContent`, which resets the shared state and reports the end once.
 */
#include "views/food/FoodPopupController.h"

#include "core/FoodViewConstants.h"
#include "managers/openinghours/OpeninghoursManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Layouts.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "utils/DateUtils.h"
#include "views/food/FoodView.h"
#include "views/food/PromotionsView.h"
#include "views/openinghours/OpeningHoursList.h"

using Sizes = FoodViewConstants;
using Press = FoodContentCodes::Press;

namespace {
const Logger logger("FoodView");
}

// True means that the popup was started, not that it is visible: opening hours still wait for
// their answer.
bool FoodPopupController::createFoodPopup(const PopupSubject &subject, const QString &code)
{
    if (std::holds_alternative<std::monostate>(subject)) {
        logger.warn("createFoodPopup, contentObject is NULL!");
        return false;
    }
    if (_foodPopupOpen) {
        logger.warn("createFoodPopup, can't create details window (there is still one open).");
        return false;
    }
    // Set before any view is made, because `createContentView`, `fill` and `showOpeningHours` read
    // the code or the subject from here. Clearing the two pointers keeps the close handlers away
    // from an earlier popup.
    restaurantType = code;
    _subject = subject;
    _foodPopupWindow = nullptr;
    _foodPopupContent = nullptr;

    // RESERVATION on a phone leaves the popup marked as not open, so a later call is not refused;
    // on a tablet it counts as open. A code without a row is treated as a content popup.
    const FoodContentCodes::Entry *entry = FoodContentCodes::find(code);
    const Press press = entry ? entry->press : Press::ContentPopup;
    // A form on a phone closes its own screen without a word.
    setOpen(!(press == Press::Form && QM::isPhone()));
    if (press == Press::OpeningHours)
        requestOpeningHours(std::holds_alternative<Restaurant>(subject) ? std::get<Restaurant>(subject)
                                                                        : Restaurant());
    else
        show(createContentView(entry), false);
    return true;
}

void FoodPopupController::requestOpeningHours(const Restaurant &restaurant)
{
    OpeninghoursManager &hours = OpeninghoursManager::getInstance();
    // The connection stays after an answer, so a second request would otherwise connect the slot
    // again and run it twice for each event.
    connect(&hours, &OpeninghoursManager::allOpeningHoursLoaded, this, &FoodPopupController::showOpeningHours,
            Qt::UniqueConnection);
    _openingHoursRequest = hours.loadRestaurantOpeningHoursFromDatabase(restaurant.name);
}

void FoodPopupController::showOpeningHours(const OpeningHoursEvent &event)
{
    // Other callers' answers pass by; one for a popup that has ended meanwhile opens nothing.
    if (event.requestId == RequestId::None || event.requestId != _openingHoursRequest)
        return;
    // Cleared first, so a repeated event with this id is ignored and `leaveScreen` no longer sees
    // a pending request.
    _openingHoursRequest = RequestId::None;
    const auto *restaurant = std::get_if<Restaurant>(&_subject);
    const QString name = restaurant ? restaurant->name : QString();
    if (event.openingHours.isEmpty()) {
        show(createLayoutItem("NoOpeningHours", nullptr, {{"listTitle", name}}), true);
        return;
    }

    OpeningHoursData header;
    header.isHeader = true;
    header.title = localized("DATE");
    header.setFormatedTime(localized("TIME"));
    QList<OpeningHoursData> rows{header};
    for (OpeningHoursData hours : event.openingHours) {
        const QDate day = hours.startTime.date();
        // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the
        // others, so Wednesday stays 3.
        hours.title = DateUtils::intToLocalizedDayOfWeek(day.dayOfWeek() % 7) + ' '
                      + DateUtils::twoDigits(day.day()) + '/' + DateUtils::twoDigits(day.month()) + '/'
                      + QString::number(day.year());
        rows << hours;
    }
    auto *list = createLayout<OpeningHoursList>("OpeningHoursList", nullptr);
    list->setRows(rows);
    list->setListTitle(name);
    // It stands alone, not in a row of columns that would tell it.
    list->setNearView(true);
    show(list, true);
}

QQuickItem *FoodPopupController::createContentView(const FoodContentCodes::Entry *entry)
{
    const auto *restaurant = std::get_if<Restaurant>(&_subject);
    // A form leaves `_foodPopupContent` null, as the opening hours do, so closing it goes straight
    // to the unloading.
    if (entry && entry->press == Press::Form) {
        return createLayoutItem(
            entry->formLayout, nullptr,
            {{"restaurantData", QVariant::fromValue(restaurant ? *restaurant : Restaurant())}});
    }

    auto *content = createLayout<FoodPopupContent>("FoodPopupContent", nullptr);
    // Only the rows with a coloured icon get the icon row. A promotion has no second PDF, so its
    // menu file is empty and no menu button shows.
    if (entry && entry->colourIcon)
        content->showIcon(entry->colourIcon(), restaurant ? restaurant->pdfURL2 : QString());
    connect(content, &FoodPopupContent::foodContentClosed, this,
            &FoodPopupController::foodContentCloseHandler);
    _foodPopupContent = content;

    // The content is the context: an answer for a popup that has gone is dropped.
    FoodManager &store = FoodManager::getInstance();
    const auto fillContent = [this, content](const auto &records) { fill(*content, records); };
    // A restaurant's content is asked for by its id and the pressed code; a promotion's by the
    // last selected index, not by the stored subject.
    if (restaurant) {
        _answers.take<RestaurantContent>(store.getContent(restaurant->id, restaurantType, content),
                                         fillContent);
    } else {
        _answers.take<Promotion>(store.getPromotionsContent(PromotionsView::lastSelectedPromoIndex, content),
                                 fillContent);
    }
    return content;
}

void FoodPopupController::show(QQuickItem *view, bool blockOutside)
{
    _foodPopupWindow = PopupManager::createPopupWithPhoneSupport(
        {.width = Sizes::_popupWidth(), .height = Sizes::_popupHeight()},
        {.item = view, .navigator = _frame.subNavigator()->selectedNavigator()});
    // Without a window, `_foodPopupContent` is the only hold on the popup, and
    // `closePhonePopupContentAndDispatchEvents` ends it through that.
    if (!_foodPopupWindow)
        return;
    _foodPopupWindow->setBlockGlobalMouseEvents(blockOutside);
    connect(_foodPopupWindow, &CustomPopupWindow::popupClosed, this, &FoodPopupController::popupCloseHandler);
}

template <class Record>
void FoodPopupController::fill(FoodPopupContent &content, const QList<Record> &records)
{
    // No records leave the popup as it was created. Of several, only the first is shown.
    if (records.isEmpty())
        return;
    const Record &record = records.first();
    QStringList headers = record.headerImagesList();
    content.setHeaderImages(FoodView::resolveImageHeaderPaths(headers));
    content.setContent(record.content);
    // A record without a title falls back to the label of the code that was pressed.
    content.setTitle2(record.title.isEmpty() ? FoodContentCodes::labelOf(restaurantType) : record.title);
    content.setNoteContent(record.noteContent);
    if constexpr (std::is_same_v<Record, RestaurantContent>)
        content.setPhonenumber(record.phonenumber);
}

void FoodPopupController::popupCloseHandler()
{
    logger.debug("popupCloseHandler");
    if (_foodPopupWindow)
        disconnect(_foodPopupWindow, nullptr, this, nullptr);
    // The signal runs `foodContentCloseHandler`, which already unloads. The call at the end then
    // finds no subject and reports nothing more; it does the work itself when there was no
    // content.
    if (_foodPopupContent)
        emit _foodPopupContent->foodContentClosed();
    else
        logger.warn("popupCloseHandler, food popup content is NOT available. Can NOT dispatch content close "
                    "event.");
    unloadActivePopupContent();
}

void FoodPopupController::foodContentCloseHandler()
{
    logger.debug("foodContentCloseHandler");
    // The signal may be sent again by the layout or by the window's closing; without the
    // connection it cannot end a later popup.
    if (_foodPopupContent)
        disconnect(_foodPopupContent, nullptr, this, nullptr);
    unloadActivePopupContent();
}

void FoodPopupController::closePhonePopupContentAndDispatchEvents()
{
    // A tablet's window lets taps through to the section's own back steps; it goes with the screen it
    // belongs to, and its closing ends the popup.
    if (_foodPopupWindow) {
        PopupManager::closePopup(_foodPopupWindow);
        return;
    }
    // The signal leads to the unloading through `foodContentCloseHandler`. A form or a pending
    // opening hours request has no content to send it, so it is unloaded directly.
    if (_foodPopupContent)
        emit _foodPopupContent->foodContentClosed();
    else
        unloadActivePopupContent();
}

// Unlike the close above, this leaves content without a window alone. A pending opening hours
// request is dropped, so its late answer opens nothing.
void FoodPopupController::leaveScreen()
{
    if (_foodPopupWindow)
        PopupManager::closePopup(_foodPopupWindow);
    else if (_openingHoursRequest != RequestId::None)
        unloadActivePopupContent();
}

void FoodPopupController::unloadActivePopupContent()
{
    // Read before the subject is cleared: it tells a real end from a repeated call, so
    // `popupEnded` is sent once for each popup.
    const bool ending = !std::holds_alternative<std::monostate>(_subject);
    _openingHoursRequest = RequestId::None;
    _subject = {};
    _foodPopupContent = nullptr;
    _foodPopupWindow = nullptr;
    setOpen(false);
    if (ending)
        emit popupEnded();
}

void FoodPopupController::setOpen(bool open)
{
    // The new value is stored before the signal, so handlers read it. Setting the same value again
    // is silent.
    if (std::exchange(_foodPopupOpen, open) != open)
        emit openChanged();
}
