#pragma once

#include "utils/graphics/Pictures.h"

/// The icons of the settings menu and the home button.
class QMBaseViewIconGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(langIcon, "topbar/langIcon")
    QM_PICTURE(parkIcon, "topbar/parkIcon")
    QM_PICTURE(refreshIcon, "topbar/refreshIcon")
    QM_PICTURE(infoIcon, "topbar/infoIcon")
    QM_PICTURE(aboutIcon, "topbar/aboutIcon")
    QM_PICTURE(settingsIcon, "topbar/settingsIcon")
    QM_PICTURE(homeIcon, "topbar/homeButtonIcon")
};
