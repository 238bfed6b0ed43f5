#pragma once

#include "platform/Singleton.h"

class NativeBridge;

/// Whether one of the native viewers lies in front of the app. On Android a viewer runs as an activity of
/// the app's own: it deactivates the app, which has not gone to the background for that.
class ViewerInFront : public QObject, public Singleton<ViewerInFront> {
    Q_OBJECT
public:
    bool isShown() const { return _shown; }

    /// `open` asks the bridge to show a viewer. It counts as shown from before the call, as the app may
    /// be deactivated during it, until the viewer closes: on iOS the bridge reports it, on Android the app
    /// is activated again.
    bool showWith(NativeBridge &bridge, const std::function<bool()> &open);

private:
    friend Singleton;
    ViewerInFront() = default;

    bool _shown = false;
};
