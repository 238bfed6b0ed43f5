#pragma once

#include "platform/Density.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Finds the built-in pictures. A name is a path without suffix, such as "topbar/icon_settings".
/// Qt Quick decodes an address once and shares the pixels among all items that show it.
class Pictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// The device's variant of a picture in assets/images; empty for an empty name.
    Q_INVOKABLE static QUrl image(const QString &name) { return variant(name, Density::current()); }
    static QUrl variant(const QString &name, const Density &density);

    /// A picture in assets/pictures, which has one variant for all densities.
    Q_INVOKABLE static QUrl picture(const QString &name) { return {"qrc:/pictures/" + name + ".png"}; }
};

/// A member of a picture registry, for code and layouts alike.
// clang-format off
#define QM_PICTURE(member, name) \
    Q_PROPERTY(QUrl member READ member CONSTANT) \
    static QUrl member() { return Pictures::image(name); }
// clang-format on
