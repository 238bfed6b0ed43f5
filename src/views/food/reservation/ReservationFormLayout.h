#pragma once

#include <QPointer>
#include <QQuickItem>

/// The scrolling column of a reservation form. The field that takes the focus scrolls into view, with a
/// little of what stands around it.
class ReservationFormLayout : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReservationFormLayoutBase)
    Q_PROPERTY(QQuickItem *flickable MEMBER _flickable)
    Q_PROPERTY(QQuickItem *column MEMBER _column)
public:
    using QQuickItem::QQuickItem;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void reveal(QQuickItem *item);

    QPointer<QQuickItem> _flickable;
    QPointer<QQuickItem> _column;
    QMetaObject::Connection _focusConnection;
};
