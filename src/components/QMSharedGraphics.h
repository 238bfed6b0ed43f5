/*
 * Gives QML one singleton from which to read the pictures for list headers, list rows, gradients
 * and the back button, so that their paths stand in one place.
 */
#pragma once

#include "utils/graphics/Pictures.h"

/// The pictures that several lists and containers share.
class QMSharedGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Each line pairs the name of the picture here with its path, written without a file ending.
    QM_PICTURE(headerBackgroundInstance, "components/list/headerBackground")
    QM_PICTURE(itemBackgroundInstance, "components/list/itemBackground")
    QM_PICTURE(itemSelectedBackgroundInstance, "components/list/itemSelectedBackground")
    QM_PICTURE(itemBackgroundLargeInstance, "components/list/itemBackgroundLarge")
    QM_PICTURE(gradientRightLargeInstance, "components/list/gradientRightLarge")
    QM_PICTURE(repeatableGradientHorizontalInstance, "components/list/repeatableGradientHorizontal")
    QM_PICTURE(repeatableGradientVerticalInstance, "components/list/repeatableGradientVertical")
    QM_PICTURE(backButtonIconClass, "topbar/backButtonIcon")
};
