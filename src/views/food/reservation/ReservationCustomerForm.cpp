/*
 * Runs a reservation request from the filled-in fields to the alert about its outcome. send()
 * hands the details to the derived form's submit() and keeps the request's id; while that id is
 * set, the form counts as sending. reservationStatusHandler() picks out the reply with the same id
 * and either closes the popup around the form or frees it for another try. Fields, note and
 * request change through setState(), which announces them together.
 */
#include "views/food/reservation/ReservationCustomerForm.h"

#include "core/QM.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/LocalizedStrings.h"
#include "ui/ViewNavigator.h"
#include "views/PopupContentForPhoneView.h"

namespace {

// Starts at the item itself and climbs the visual parents; returns the nearest match, or null at
// the top.
template <class T>
T *enclosing(QQuickItem *item)
{
    for (QQuickItem *above = item; above; above = above->parentItem()) {
        if (auto *found = qobject_cast<T *>(above))
            return found;
    }
    return nullptr;
}

QString outcomeMessage(const ReservationEvent &event)
{
    if (event.status)
        return localized("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");
    // A negative status code stands for no connection: -1 gives that message, 500 the general one.
    return localized(event.statusCode < 0 ? "FOOD_RESERVATION_FORM_MESSAGE_FAILED_NO_CONNECTION"
                                          : "FOOD_RESERVATION_FORM_MESSAGE_FAILED_GENERAL");
}

} // namespace

QString ReservationCustomerForm::label() const
{
    return _customLabel.isEmpty() ? localized("FOOD_RESERVATION_FORM_TAB_HEADER2") : _customLabel;
}

// An empty label brings the default text back.
void ReservationCustomerForm::setLabel(const QString &label)
{
    _customLabel = label;
    emit labelChanged();
}

void ReservationCustomerForm::componentComplete()
{
    QQuickItem::componentComplete();
    ReservationManager &manager = ReservationManager::getInstance();
    connect(&manager, &ReservationManager::reservationStatus, this,
            &ReservationCustomerForm::reservationStatusHandler);

    if (const std::optional<ReservationStorageData> stored = manager.getStoredCustomerDetails()) {
        // The details are announced after prefill(), which is virtual, so a form's own additions
        // are in place by then.
        prefill(*stored);
        emit detailsChanged();
    }
}

void ReservationCustomerForm::prefill(const ReservationStorageData &stored)
{
    _customerName = stored.customerName;
    _customerPhone = stored.customerPhone;
    _customerEmail = stored.customerEmail;
    // The cottage number is looked up for the active park, unlike the other details.
    _customerCottageNumber = stored.customerCottageNumberForActivePark();
}

void ReservationCustomerForm::send()
{
    if (sending())
        return;
    const ReservationRequestId request =
        submit({_customerName, _customerPhone, _customerEmail, _customerCottageNumber});
    if (request != ReservationRequestId::None)
        setState(_fieldsEnabled, _noteVisible, request);
    else
        disableFieldsUntilAlertCloses();
}

// Applies just to an alert on top: if the last opened window has other content, the fields stay as
// they are.
void ReservationCustomerForm::disableFieldsUntilAlertCloses(bool hideNote)
{
    CustomPopupWindow *alert = PopupManager::lastOpenedPopupWindow();
    if (!alert || !alert->content() || alert->content()->objectName() != "alertContent")
        return;
    setState(false, _noteVisible && !hideNote, _request);
    // Closing the alert also brings the note back. With the form as context, the connection ends
    // if the form is destroyed first.
    connect(alert, &CustomPopupWindow::popupClosed, this, [this] { setState(true, true, _request); });
}

void ReservationCustomerForm::reservationStatusHandler(const ReservationEvent &event)
{
    // Another form, open or closed since, may have sent it.
    if (!sending() || event.requestId != _request)
        return;
    // On success the request id stays set, so another tap on send does nothing while the form goes
    // away.
    if (event.status)
        closeContainer();
    else
        setState(_fieldsEnabled, _noteVisible, ReservationRequestId::None);

    // Opened after the container is closed and before the fields are disabled, since that step
    // takes the last opened window for the alert.
    PopupManager::createAlert(localized("FOOD_RESERVATION_FORM_TITLE"), '\n' + outcomeMessage(event));
    if (!event.status)
        disableFieldsUntilAlertCloses(_hidesNoteForReplies);
}

// The form sits either in a popup window or in a phone's pushed screen; inside neither, nothing is
// closed.
void ReservationCustomerForm::closeContainer()
{
    if (auto *window = enclosing<CustomPopupWindow>(this))
        PopupManager::closePopup(window);
    else if (auto *phoneView = enclosing<PopupContentForPhoneView>(this))
        phoneView->navigator().popView();
}

void ReservationCustomerForm::setState(bool fieldsEnabled, bool noteVisible, ReservationRequestId request)
{
    _fieldsEnabled = fieldsEnabled;
    _noteVisible = noteVisible;
    _request = request;
    emit stateChanged();
}
