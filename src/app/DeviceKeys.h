#pragma once

#include <QObject>

/// Back walks back through the screens; Menu returns to the park home.
class DeviceKeys : public QObject {
    Q_OBJECT
public:
    DeviceKeys();
};
