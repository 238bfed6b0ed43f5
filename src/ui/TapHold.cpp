#include "ui/TapHold.h"

#include "platform/Device.h"
#include "ui/RootInputFilter.h"

#include <QGuiApplication>
#include <QStyleHints>

TapHold::TapHold()
{
    connect(&_hold, &QAbstractAnimation::finished, this, [this] { _marker.setRunning(false); });
    RootInputFilter::getInstance().addPressHandler(this, RootInputFilter::Priority::Hold,
                                                   [this](QPointF) { return _marker.isRunning(); });
}

void TapHold::begin()
{
    TapHold &hold = getInstance();
    // Scaled like an animation, so that a driver waits no longer than the app's own motions take.
    hold._hold.setDuration(qRound(QGuiApplication::styleHints()->mouseDoubleClickInterval()
                                  * Device::current().animationScale()));
    hold._marker.setRunning(true);
    hold._hold.stop();
    hold._hold.start();
}
