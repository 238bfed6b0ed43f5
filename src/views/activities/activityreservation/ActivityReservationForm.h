#pragma once

#include "managers/activities/ActivityData.h"
#include "views/food/reservation/ReservationCustomerForm.h"

/// A place at one activity, with a note for the park.
class ActivityReservationForm : public ReservationCustomerForm {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityReservationFormBase)
    Q_PROPERTY(ActivityData activityData READ activityData WRITE setActivityData NOTIFY activityDataChanged)
    /// The activity's day and hours, as the form shows them.
    Q_PROPERTY(QString when READ when NOTIFY activityDataChanged)
public:
    explicit ActivityReservationForm(QQuickItem *parent = nullptr);

    QString when() const;

    ActivityData activityData() const { return _activity; }
    void setActivityData(const ActivityData &activity)
    {
        _activity = activity;
        emit activityDataChanged();
    }

signals:
    void activityDataChanged();

protected:
    void prefill(const ReservationStorageData &stored) override;
    ReservationRequestId submit(const ReservationCustomer &customer) override;

private:
    ActivityData _activity;
};
