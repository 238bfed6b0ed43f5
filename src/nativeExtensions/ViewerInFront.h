#pragma once

#include "platform/Singleton.h"

#include <functional>

/// Whether one of the native viewers has deactivated the app. On Android a viewer runs as an activity of the
/// app's own: it deactivates the app, which has not gone to the background for that. An iOS viewer leaves
/// the app active, so a deactivation while it shows is a trip to the background.
class ViewerInFront : public QObject, public Singleton<ViewerInFront> {
    Q_OBJECT
public:
    bool hasDeactivatedApp() const { return _activityInFront; }

    /// `open` asks the bridge to show a viewer. On Android the viewer counts from before the call, as the app
    /// may be deactivated during it, until the app is activated again.
    bool showWith(const std::function<bool()> &open);

private:
    friend Singleton;
    ViewerInFront() = default;

    bool _activityInFront = false;
};
