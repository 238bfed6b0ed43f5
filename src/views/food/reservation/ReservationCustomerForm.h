#pragma once

#include "components/containers/tabs/ITabsContainerItem.h"
#include "managers/food/reservation/ReservationManager.h"

#include <QQuickItem>

/// What both reservation forms share: the guest's details, filled in from last time, one request at a
/// time, and the alerts about its outcome, which only its own request's reply brings. The fields rest while
/// an alert is open and keep what was typed.
class ReservationCustomerForm : public QQuickItem, public ITabsContainerItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReservationCustomerFormBase)
    QML_UNCREATABLE("The base of the reservation forms")
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString customerName MEMBER _customerName NOTIFY detailsChanged)
    Q_PROPERTY(QString customerPhone MEMBER _customerPhone NOTIFY detailsChanged)
    Q_PROPERTY(QString customerEmail MEMBER _customerEmail NOTIFY detailsChanged)
    Q_PROPERTY(QString customerCottageNumber MEMBER _customerCottageNumber NOTIFY detailsChanged)
    Q_PROPERTY(QString reservationNote MEMBER _note NOTIFY detailsChanged)
    Q_PROPERTY(bool fieldsEnabled READ fieldsEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool noteVisible READ noteVisible NOTIFY stateChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY stateChanged)
public:
    using QQuickItem::QQuickItem;

    QString label() const override;
    void setLabel(const QString &label);
    void onShow() override {}
    void onHide() override {}

    bool fieldsEnabled() const { return _fieldsEnabled; }
    bool noteVisible() const { return _noteVisible; }
    bool sending() const { return _request != ReservationRequestId::None; }

    /// The send button. A second tap while a request is under way sends nothing.
    Q_INVOKABLE void send();

signals:
    void labelChanged();
    void detailsChanged();
    void stateChanged();

protected:
    void componentComplete() override;

    /// Fills in what the guest gave last time.
    virtual void prefill(const ReservationStorageData &stored);
    /// Opens an alert and answers none when the request cannot go.
    virtual ReservationRequestId submit(const ReservationCustomer &customer) = 0;
    /// Also hides the note while the outcome's alert is open.
    void setHidesNoteForReplies(bool hides) { _hidesNoteForReplies = hides; }
    /// The alert must already be open.
    void disableFieldsUntilAlertCloses(bool hideNote = false);

    QString _note;

private:
    void reservationStatusHandler(const ReservationEvent &event);
    void closeContainer();
    void setState(bool fieldsEnabled, bool noteVisible, ReservationRequestId request);

    QString _customLabel;
    QString _customerName;
    QString _customerPhone;
    QString _customerEmail;
    QString _customerCottageNumber;
    bool _fieldsEnabled = true;
    bool _noteVisible = true;
    /// The request under way; its reply is the only one that this form shows.
    ReservationRequestId _request = ReservationRequestId::None;
    bool _hidesNoteForReplies = false;
};
