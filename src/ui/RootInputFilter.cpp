/*
 * Filters the window's input ahead of its items and offers each event to the registered handlers
 * in order of priority. The three public `add` methods wrap their handlers into one common form,
 * which answers false for events of the wrong sort. The first handler to answer true ends the
 * round.
 */
#include "ui/RootInputFilter.h"

#include "platform/Device.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

QList<QPointF> pressedPositions(QEvent &event)
{
    if (!event.isPointerEvent())
        return {};
    QList<QPointF> positions;
    for (const QEventPoint &point : static_cast<QPointerEvent &>(event).points()) {
        // A wheel event has no pressed point, so its position is taken whatever the state.
        if (point.state() == QEventPoint::Pressed || event.type() == QEvent::Wheel)
            positions << point.position();
    }
    return positions;
}

} // namespace

RootInputFilter::RootInputFilter()
{
    // The stage must have its window by the time the filter is made.
    Device::current().stage().window()->installEventFilter(this);
}

void RootInputFilter::addPressHandler(QObject *context, Priority priority,
                                      std::function<bool(QPointF)> handler)
{
    add({context, priority, [handler = std::move(handler)](QEvent &event) {
             return std::ranges::any_of(pressedPositions(event), handler);
         }});
}

void RootInputFilter::addKeyHandler(QObject *context, Priority priority, std::function<bool(int)> handler)
{
    add({context, priority, [handler = std::move(handler)](QEvent &event) {
             return event.type() == QEvent::KeyPress && handler(static_cast<QKeyEvent &>(event).key());
         }});
}

void RootInputFilter::addPointerHandler(QObject *context, Priority priority,
                                        std::function<bool(QPointerEvent &)> handler)
{
    add({context, priority, [handler = std::move(handler)](QEvent &event) {
             return event.isPointerEvent() && handler(static_cast<QPointerEvent &>(event));
         }});
}

void RootInputFilter::add(Entry entry)
{
    std::erase_if(_entries, [](const Entry &old) { return !old.context; });
    // Finds the first entry whose priority isn't higher than the new one. With 99999, 1000 and 0
    // in the list, a new 1000 goes in at index 1, ahead of the older 1000.
    const auto place = std::ranges::lower_bound(_entries, entry.priority, std::greater(), &Entry::priority);
    _entries.insert(place, std::move(entry));
}

bool RootInputFilter::eventFilter(QObject *, QEvent *event)
{
    if (!event->isInputEvent() || Device::current().isStageCovered())
        return false;

    // A copy, since a handler may add another.
    const std::vector<Entry> entries = _entries;
    // The context is tested just before each call, because an earlier handler in the same round
    // may have destroyed it; the copied entries notice that too.
    const bool stopped = std::ranges::any_of(
        entries, [event](const Entry &entry) { return entry.context && entry.handler(*event); });
    if (stopped)
        event->accept();
    return stopped;
}
