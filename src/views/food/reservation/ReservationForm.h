#pragma once

#include "managers/food/FoodRecords.h"
#include "managers/food/reservation/ReservationTimes.h"
#include "platform/Sql.h"
#include "platform/Timer.h"
#include "views/food/reservation/ReservationCustomerForm.h"

/// A table for a day of the coming week, at a time within that day's opening hours.
class ReservationForm : public ReservationCustomerForm {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReservationFormBase)
    Q_PROPERTY(
        Restaurant restaurantData READ restaurantData WRITE setRestaurantData NOTIFY restaurantDataChanged)
    Q_PROPERTY(QString reservationNumAdults MEMBER _numAdults NOTIFY detailsChanged)
    Q_PROPERTY(QString reservationNumChildren_0_2 MEMBER _numChildren_0_2 NOTIFY detailsChanged)
    Q_PROPERTY(QString reservationNumChildren_3_12 MEMBER _numChildren_3_12 NOTIFY detailsChanged)
    Q_PROPERTY(bool offline READ offline CONSTANT)
    Q_PROPERTY(QStringList dayTexts READ dayTexts NOTIFY daysChanged)
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY dayIndexChanged)
    Q_PROPERTY(bool timeEnabled READ timeEnabled NOTIFY timesChanged)
    /// "--:--" alone while no hours are known.
    Q_PROPERTY(QStringList timeTexts READ timeTexts NOTIFY timesChanged)
    Q_PROPERTY(int timeIndex MEMBER _timeIndex NOTIFY timesChanged)
public:
    static constexpr qint64 MinuteStep = 15;

    explicit ReservationForm(QQuickItem *parent = nullptr);

    Restaurant restaurantData() const { return _restaurant; }
    void setRestaurantData(const Restaurant &restaurant);

    /// Decided once, when the form is built.
    bool offline() const { return _offline; }
    /// From today to the same time of day a week later.
    int dayCount() const { return int(_minReservationDate.daysTo(_maxReservationDate)) + 1; }
    int dayIndex() const { return _dayIndex; }
    void setDayIndex(int index);
    bool timeEnabled() const { return _earliest.isValid(); }
    int timeCount() const;

    QStringList dayTexts() const;
    QStringList timeTexts() const;

signals:
    void restaurantDataChanged();
    void dayIndexChanged();
    void daysChanged();
    void timesChanged();

protected:
    void componentComplete() override;
    ReservationRequestId submit(const ReservationCustomer &customer) override;

private:
    QDate day(int index) const { return _minReservationDate.date().addDays(index); }
    QDateTime time(int index) const;
    /// From the hours of the chosen day, the times from now on.
    void offerTimes(const QDateTime &now);
    int firstFittingTime() const;
    void requestOpeningHours();
    /// At midnight the days that have passed leave the list, but for the chosen one.
    void awaitMidnight();
    void moveDaysTo(const QDateTime &now);
    void openingHoursHandler(const OpeningHoursEvent &event);

    Restaurant _restaurant;
    QString _numAdults;
    QString _numChildren_0_2;
    QString _numChildren_3_12;
    bool _offline = false;
    QDateTime _minReservationDate;
    QDateTime _maxReservationDate;
    int _dayIndex = 0;
    /// The request whose answer may set the times, and the day it asked for.
    RequestId _hoursRequest = RequestId::None;
    QDate _requestedOpeningsHoursForDate;
    QList<OpeningHoursData> _openingHours;
    /// Invalid while no hours are known for the chosen day.
    QDateTime _earliest;
    QDateTime _latest;
    int _timeIndex = 0;
    Timer _midnight;
};
