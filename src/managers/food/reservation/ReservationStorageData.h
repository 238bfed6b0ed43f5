#pragma once

#include <QMap>
#include <QString>

#include <optional>

/// The guest's details as the reservation forms last sent them. Name, phone and e-mail are one set for all
/// parks; the cottage number is kept per park.
struct ReservationStorageData {
    /// Nothing for bytes that hold no such record.
    static std::optional<ReservationStorageData> fromJson(const QByteArray &json);
    QByteArray toJson() const;

    /// Empty when the guest gave none in that park.
    QString customerCottageNumberFor(int parkId) const { return customerCottageNumbers.value(parkId); }
    /// Of the open park.
    QString customerCottageNumberForActivePark() const;

    QString customerName;
    QString customerPhone;
    QString customerEmail;
    QString activityNote;
    QMap<int, QString> customerCottageNumbers;

    bool operator==(const ReservationStorageData &) const = default;
};
