#pragma once

#include "managers/food/reservation/ReservationEvent.h"
#include "managers/food/reservation/ReservationRequest.h"
#include "managers/food/reservation/ReservationStorageData.h"
#include "platform/HttpMessages.h"
#include "platform/Singleton.h"
#include "platform/WorkerThread.h"

/// Checks and sends the guest's reservations, and keeps their details for the next form.
class ReservationManager : public QObject, public Singleton<ReservationManager> {
    Q_OBJECT
public:
    static constexpr auto RESERVATION_STORAGE_DATA_FILE = ".QMReservationData";

    /// The request under way, or none when an alert about the input is open. `form` shows the reply; one
    /// that comes after the form has gone is only logged.
    ReservationRequestId submitReservation(const TableReservation &reservation, const QObject &form);
    ReservationRequestId submitActivityReservation(const ActivityReservation &reservation,
                                                   const QObject &form);

    /// Nothing when none was stored or the file cannot be read.
    std::optional<ReservationStorageData> getStoredCustomerDetails();

signals:
    /// Once for every request that was sent, whichever form sent it; a form takes only its own.
    void reservationStatus(const ReservationEvent &event);

private:
    friend Singleton;
    ReservationManager() = default;

    bool checkInput(bool complete, const QString &email);
    void storeCustomerDetails(const ReservationCustomer &customer, const QString &note);
    ReservationRequestId send(const QString &url, FormFields fields, const QObject &form);

    /// The record written last, while writes are still on their way to the disk.
    struct Unwritten {
        ReservationStorageData record;
        int writes = 0;
    };
    std::optional<Unwritten> _unwritten;
    quint64 _requestsSent = 0;
    WorkerThread _disk;
};
