#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// A tap area over the welcome picture, in the picture's own pixels.
struct ParkHomeClickArea {
    Q_GADGET
    QML_VALUE_TYPE(parkHomeClickArea)
    Q_PROPERTY(QRectF rect MEMBER rect CONSTANT)
    Q_PROPERTY(QString action MEMBER action CONSTANT)
public:
    /// Every child of the root is an area; a missing number reads as 0. Nothing for a text that is not XML.
    static std::optional<QList<ParkHomeClickArea>> createClickAreasWithXMLList(const QByteArray &xml);

    /// The part of the area that lies on a picture of that many pixels: an area acts only there.
    Q_INVOKABLE QRectF within(QSizeF picture) const;
    /// "tel://" and a number calls it; any other text is opened when it is a web address.
    void run() const;

    bool operator==(const ParkHomeClickArea &) const = default;

    QRectF rect;
    QString action;
};
