#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

/// A button of a row that a screen builds: the name that a tap reports, its text and its picture.
struct NamedButton {
    Q_GADGET
    QML_VALUE_TYPE(namedButton)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
public:
    QString name;
    QString label;
    /// A picture name.
    QString icon;
};
