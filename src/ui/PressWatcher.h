#pragma once

#include <QPointerEvent>
#include <QQuickItem>

#include <functional>

/// Follows a press to its end, whichever item grabs it on the way, and sees its events before any item does.
class PressWatcher : public QObject {
    Q_OBJECT
public:
    /// Answers true to keep an event of the press from the items. The `position` of its points is in the
    /// window's coordinates; their `scenePosition` is not yet.
    using Filter = std::function<bool(QPointerEvent &)>;

    explicit PressWatcher(Filter filter = {}) : _filter(std::move(filter)) {}

    /// Starts to watch when `event`, on its way to `item` or a child of it, begins a press.
    bool watch(const QQuickItem &item, const QEvent &event);
    bool isPressed() const { return _pressed; }

signals:
    /// The last finger has lifted, or the system has taken the press away.
    void released();

protected:
    bool eventFilter(QObject *window, QEvent *event) override;

private:
    Filter _filter;
    bool _pressed = false;
};
