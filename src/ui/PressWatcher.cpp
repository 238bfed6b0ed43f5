/*
 * Filters the window's events from the start of a press until its end, then removes itself.
 */
#include "ui/PressWatcher.h"

#include <QQuickWindow>

bool PressWatcher::watch(const QQuickItem &item, const QEvent &event)
{
    // Further fingers of a running press change nothing.
    if (_pressed || (event.type() != QEvent::TouchBegin && event.type() != QEvent::MouseButtonPress))
        return false;
    _pressed = true;
    item.window()->installEventFilter(this);
    return true;
}

bool PressWatcher::eventFilter(QObject *window, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchUpdate:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Without a filter, the event goes on to the items.
        return _filter && _filter(static_cast<QPointerEvent &>(*event));
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::MouseButtonRelease:
        window->removeEventFilter(this);
        // Cleared before the signal, so a listener may watch a new press at once.
        _pressed = false;
        emit released();
        return false;
    default:
        return false;
    }
}
