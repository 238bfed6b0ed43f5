#pragma once

#include "platform/Singleton.h"
#include "ui/PressStandIn.h"

#include <QPointerEvent>

/// A disabled control takes the presses that land on it, so that they act on nothing that lies below it.
/// Qt Quick would pass them by it. What the control lies in (a list, a strip of pages) still follows a drag
/// that starts on it, as it does from an enabled control.
class DisabledControls : public QObject, public Singleton<DisabledControls> {
    Q_OBJECT
private:
    friend Singleton;
    DisabledControls();

    bool takes(const QPointerEvent &event);

    PressStandIn _standIn;
};
