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
    /// Without a number there is nothing to call or to show.
    Q_PROPERTY(bool known READ known NOTIFY changed)
public:
    using QObject::QObject;

    bool known() const { return !_phoneNumber.trimmed().isEmpty(); }

    QString text() const;
    static bool supported();
    Q_INVOKABLE void call() const;

signals:
    void changed();

private:
    QString _phoneNumber;
    QString _textKey;
};
