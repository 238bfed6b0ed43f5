#pragma once

#include "app/ContentUpdateOffer.h"
#include "app/DeviceKeys.h"
#include "platform/Runtime.h"

#include <optional>

/// The app on a device, from its splash picture on: the one place that wires everything.
class Application : public QObject {
    Q_OBJECT
public:
    /// Once in a process, before the QGuiApplication exists.
    static void prepareProcess();

    /// Shows the splash; the start-up follows behind it when the first frame is up.
    /// `server` is for development builds: the origin of all endpoints, or empty.
    Application(Device &device, Clock &clock, const QString &server);

    bool hasStarted() const { return _keys.has_value(); }

private:
    void initHandler();

    Runtime _runtime;
    std::optional<DeviceKeys> _keys;
    std::optional<ContentUpdateOffer> _updateOffer;
};
