#pragma once

#include "platform/Density.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The device's density class and what follows from it.
class ScreenUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scaleFactor READ scaleFactor CONSTANT)
    Q_PROPERTY(bool isHD READ isHD CONSTANT)
public:
    /// 160, 240, 320, 480 or 640.
    static int calculateDPI() { return Density::current().dpi; }
    static qreal scaleFactor() { return Density::current().scaleFactor; }
    /// As the content server knows it: "mdpi" to "xxxhdpi".
    static QString dpiQualifier() { return Density::current().qualifier; }
    static bool isHD() { return calculateDPI() >= 320; }

    /// The class whose picture stands in for one that has none of its own.
    static constexpr int getNearestDPI(int dpi) { return dpi == 240 ? 320 : dpi == 480 ? 640 : 160; }
};
