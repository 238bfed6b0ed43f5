/*
 * Adds the activity's part to the customer form: the stored note, the time text and the request
 * itself.
 */
#include "views/activities/activityreservation/ActivityReservationForm.h"

#include "managers/food/reservation/ReservationTimes.h"
#include "platform/LocalizedStrings.h"

#include <QLocale>

ActivityReservationForm::ActivityReservationForm(QQuickItem *parent) : ReservationCustomerForm(parent)
{
    // The alert about the outcome is drawn where the note is on some devices.
    setHidesNoteForReplies(true);
}

void ActivityReservationForm::prefill(const ReservationStorageData &stored)
{
    // The base goes first, so the activity's own stored note is the one that stays.
    ReservationCustomerForm::prefill(stored);
    _note = stored.activityNote;
}

QString ActivityReservationForm::when() const
{
    const QLocale locale(LocalizedStrings::getInstance().locale());
    const QDateTime start = _activity.startTime.toLocalTime();
    QString text = locale.toString(start.date(), localized("FOOD_RESERVATION_LONG_DAY_FORMAT")) + ", "
                   + start.toString("HH:mm");
    // An activity from 14:00 to 15:30 local time ends in "14:00 – 15:30"; without a valid end the
    // text stops at "14:00". The end's date is not shown.
    if (_activity.endTime.isValid())
        text += " – " + _activity.endTime.toLocalTime().toString("HH:mm");
    return text;
}

ReservationRequestId ActivityReservationForm::submit(const ReservationCustomer &customer)
{
    using ReservationTimes::activityDateText;
    // An activity without a valid end sends an empty end text.
    return ReservationManager::getInstance().submitActivityReservation(
        {_activity.title, customer, activityDateText(_activity.startTime),
         _activity.endTime.isValid() ? activityDateText(_activity.endTime) : QString(), _note},
        *this);
}
