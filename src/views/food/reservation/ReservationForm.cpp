#include "views/food/reservation/ReservationForm.h"

#include "managers/connectivity/ConnectivityManager.h"
#include "managers/openinghours/OpeninghoursManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Clock.h"
#include "platform/LocalizedStrings.h"
#include "platform/Text.h"

#include <QLocale>

using namespace ReservationTimes;

ReservationForm::ReservationForm(QQuickItem *parent)
    : ReservationCustomerForm(parent), _offline(!ConnectivityManager::getInstance().hasInternetAccess()),
      _minReservationDate(Clock::current().now()),
      _maxReservationDate(_minReservationDate.addDays(ReservationSecondsIntoTheFuture / SecondsPerDay))
{
}

void ReservationForm::componentComplete()
{
    ReservationCustomerForm::componentComplete();
    awaitMidnight();
    connect(&OpeninghoursManager::getInstance(), &OpeninghoursManager::allOpeningHoursLoaded, this,
            &ReservationForm::openingHoursHandler);
    requestOpeningHours();
}

void ReservationForm::setRestaurantData(const Restaurant &restaurant)
{
    _restaurant = restaurant;
    emit restaurantDataChanged();
    if (isComponentComplete())
        requestOpeningHours();
}

void ReservationForm::setDayIndex(int index)
{
    index = std::clamp(index, 0, dayCount() - 1);
    if (index == _dayIndex)
        return;
    _dayIndex = index;
    emit dayIndexChanged();
    // A day kept over midnight because it was chosen goes once the guest chooses another.
    moveDaysTo(Clock::current().now());
    requestOpeningHours();
}

int ReservationForm::timeCount() const
{
    if (!timeEnabled())
        return 1;
    const qint64 minutes = std::max<qint64>(0, _earliest.secsTo(_latest) / 60);
    return int((minutes + MinuteStep - 1) / MinuteStep) + 1;
}

QDateTime ReservationForm::time(int index) const
{
    return std::min(_earliest.addSecs(index * MinuteStep * 60), std::max(_earliest, _latest));
}

QStringList ReservationForm::dayTexts() const
{
    const QLocale locale(LocalizedStrings::getInstance().locale());
    QStringList texts;
    for (int index = 0; index < dayCount(); ++index)
        texts << locale.toString(day(index), localized("FOOD_RESERVATION_DAY_FORMAT"));
    return texts;
}

QStringList ReservationForm::timeTexts() const
{
    if (!timeEnabled())
        return {"--:--"};
    QStringList texts;
    for (int index = 0; index < timeCount(); ++index)
        texts << time(index).toLocalTime().toString("HH:mm");
    return texts;
}

void ReservationForm::requestOpeningHours()
{
    if (_restaurant.name.isEmpty())
        return;
    _earliest = _latest = {};
    _timeIndex = 0;
    emit timesChanged();
    _requestedOpeningsHoursForDate = day(_dayIndex);
    _hoursRequest = OpeninghoursManager::getInstance().loadOpeningHoursForDayFromDatabase(
        _restaurant.name, _requestedOpeningsHoursForDate);
}

void ReservationForm::awaitMidnight()
{
    const QDateTime now = Clock::current().now();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    _midnight.startOnce(std::chrono::milliseconds(std::max<qint64>(1, now.msecsTo(midnight))), [this] {
        moveDaysTo(Clock::current().now());
        awaitMidnight();
    });
}

void ReservationForm::moveDaysTo(const QDateTime &now)
{
    const qint64 passed = _minReservationDate.date().daysTo(now.date());
    if (passed <= 0)
        return;
    // What the guest chose stays chosen, with its time and hours: the days before it go, and the chosen
    // one itself only when the guest chooses again. A time of it that has passed is refused when sent.
    const int dropped = int(std::min<qint64>(passed, _dayIndex));
    _minReservationDate = QDateTime(day(dropped), now.time());
    _maxReservationDate = now.addDays(ReservationSecondsIntoTheFuture / SecondsPerDay);
    _dayIndex -= dropped;
    emit daysChanged();
    emit dayIndexChanged();
}

void ReservationForm::openingHoursHandler(const OpeningHoursEvent &event)
{
    // Answers to other screens, and for a day that the guest has since left behind, set nothing.
    if (_hoursRequest == RequestId::None || event.requestId != _hoursRequest)
        return;
    _hoursRequest = RequestId::None;
    _openingHours = event.openingHours;
    if (!_openingHours.isEmpty()
        && _openingHours.first().startTime.toLocalTime().date() == _requestedOpeningsHoursForDate)
        offerTimes(Clock::current().now());
    _requestedOpeningsHoursForDate = {};
}

void ReservationForm::offerTimes(const QDateTime &now)
{
    // The earliest start and the latest end, in whatever order the rows come.
    const QDateTime first = std::ranges::min(_openingHours, {}, &OpeningHoursData::startTime).startTime;
    const QDateTime last = lastReservable(std::ranges::max(_openingHours, {}, &OpeningHoursData::endTime));
    // Only times still ahead, in the steps that the first opening sets; a day with none left is closed.
    const qint64 step = MinuteStep * 60;
    const qint64 behind = first.secsTo(now);
    const QDateTime earliest = behind > 0 ? first.addSecs((behind + step - 1) / step * step) : first;
    const bool open = last.isValid() && earliest <= last;
    _earliest = open ? earliest : QDateTime();
    _latest = open ? last : QDateTime();
    _timeIndex = firstFittingTime();
    emit timesChanged();
}

int ReservationForm::firstFittingTime() const
{
    // The spinner starts at the first table to be had, though the times between two openings stay.
    for (int index = 0; timeEnabled() && index < timeCount(); ++index) {
        if (fits(_openingHours, time(index)))
            return index;
    }
    return 0;
}

ReservationRequestId ReservationForm::submit(const ReservationCustomer &customer)
{
    const QDateTime now = Clock::current().now();
    // A device asleep over midnight may wake before its timer.
    moveDaysTo(now);
    const auto askForAnotherTime = [this, &now] {
        PopupManager::createAlert(
            localized("FOOD_RESERVATION_FORM_TITLE"),
            Text::fill(localized("FOOD_RESERVATION_OTHER_TIME"),
                       {{"[OPENINGHOURS]", hoursText(stillReservable(_openingHours, now))}}),
            PopupManagerAlertMode::ModeAlert, PopupManager::POPUP_CONTENT_SIZE_SMALLER);
        return ReservationRequestId::None;
    };
    if (timeEnabled() && time(_timeIndex) < now) {
        // The form stood open while the time passed: it offers what is left, and sends nothing that passed.
        offerTimes(now);
        if (timeEnabled())
            return askForAnotherTime();
    }
    // The day carries the chosen time of day, so date and time name one moment in UTC.
    const std::optional<QDateTime> chosenTime =
        timeEnabled() ? std::optional(time(_timeIndex)) : std::nullopt;
    const QDateTime moment = chosenTime.value_or(QDateTime(day(_dayIndex), _minReservationDate.time()));
    if (chosenTime && !fits(_openingHours, *chosenTime))
        return askForAnotherTime();
    return ReservationManager::getInstance().submitReservation(
        {_restaurant.id, customer, _numAdults, _numChildren_0_2, _numChildren_3_12, dateText(moment),
         chosenTime ? ReservationTimes::timeText(*chosenTime) : QString(), _note},
        *this);
}
