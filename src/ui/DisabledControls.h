#pragma once

#include "platform/Singleton.h"

#include <QPointerEvent>

/// A disabled control takes the presses that land on it, so that they act on nothing that lies below it.
/// Qt Quick would pass them by it. What the control lies in (a list, the map) still follows a drag.
class DisabledControls : public QObject, public Singleton<DisabledControls> {
    Q_OBJECT
private:
    friend Singleton;
    DisabledControls();

    bool takes(const QPointerEvent &event) const;
};
