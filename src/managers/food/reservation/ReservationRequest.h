#pragma once

#include <QString>

/// What the guest gives in every reservation.
struct ReservationCustomer {
    QString name;
    QString phone;
    QString email;
    QString cottageNumber;
};

/// A table at a restaurant. Date and time are the texts that the server expects.
struct TableReservation {
    int restaurantId = 0;
    ReservationCustomer customer;
    QString numAdults;
    QString numChildren_0_2;
    QString numChildren_3_12;
    QString date;
    QString time;
    QString note;
};

/// A place at an activity. The two dates are the activity's start and end as the server expects them.
struct ActivityReservation {
    QString activityName;
    ReservationCustomer customer;
    QString dateFrom;
    QString dateTo;
    QString note;
};
