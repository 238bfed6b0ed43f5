#pragma once

#include "utils/graphics/Pictures.h"

/// The check mark of the setting button.
class SettingButtonIconGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(vinkje, "components/button/vinkje")
};
