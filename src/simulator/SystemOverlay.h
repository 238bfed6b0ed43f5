#pragma once

#include <QQuickItem>

/// Something of the simulated system that lies over the app and takes all input, the Back key included.
class SystemOverlay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool coversScreen READ coversScreen CONSTANT)
public:
    explicit SystemOverlay(QQuickItem *parent = nullptr);

    static bool coversScreen() { return true; }

    Q_INVOKABLE virtual void goBack() { close(); }
    /// Takes the overlay away and deletes it.
    Q_INVOKABLE void close();

signals:
    void closed();

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void wheelEvent(QWheelEvent *event) override { event->accept(); }
};
