#pragma once

#include "utils/graphics/Pictures.h"

/// The pictures of the tips slider; the arrow points left.
class TipSliderGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(navigationArrow, "food/NavigationArrow")
    QM_PICTURE(breakOutImage, "food/BreakOutImage")
};
