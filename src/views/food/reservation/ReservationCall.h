#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A phone number that a tab offers to call, with its text.
class ReservationCall : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phoneNumber MEMBER _phoneNumber NOTIFY changed)
    /// The key of a text whose "[PHONENUMBER]" the number replaces.
    Q_PROPERTY(QString textKey MEMBER _textKey NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool supported READ supported CONSTANT)
public:
    using QObject::QObject;

    QString text() const;
    static bool supported();
    Q_INVOKABLE void call() const;

signals:
    void changed();

private:
    QString _phoneNumber;
    QString _textKey;
};
