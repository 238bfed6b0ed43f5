#pragma once

#include <QPointer>
#include <QQuickItem>

/// Keeps a vertical flickable within its content. A flickable keeps its position when its own size changes,
/// as on a turn of the device, and so could show nothing but the space past the content's end, or stop
/// scrolling while out there. This puts it back within its content, and back where the guest left it once the
/// content is long enough again: on a turn, a picture decoded anew for its size is short for a while.
class ScrollKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
public:
    using QObject::QObject;

    QQuickItem *flickable() const { return _flickable; }
    void setFlickable(QQuickItem *flickable);

    /// For new content, which begins at its top however far the guest had read of the old.
    Q_INVOKABLE void showTop();

signals:
    void flickableChanged();

private slots:
    void keepWithinContent();
    void contentMoved();

private:
    qreal read(const char *name) const { return _flickable->property(name).toReal(); }

    QPointer<QQuickItem> _flickable;
    qreal _wantedY = 0;
    // The sizes as last heard of: the flickable moves its content itself when the content's height changes,
    // before it says so.
    qreal _seenContentHeight = 0;
    qreal _seenHeight = 0;
    bool _keeping = false;
};
