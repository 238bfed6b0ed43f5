#pragma once

#include "platform/Timer.h"

#include <QQuickPaintedItem>

/// Covers the app while it starts, then deletes itself. It needs no layout, so it is up before those load.
class QMSplashScreen : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool coversScreen READ isVisible)
public:
    static constexpr std::chrono::milliseconds MinimumDisplayTime{2000};

    /// `resolution` is the screen's longer side in pixels.
    static QString pictureFor(bool landscape, int resolution);
    /// The file that draws the picture on a screen of that many pixels: the smallest of its renders that
    /// covers the screen, or its largest.
    static QString fileFor(const QString &picture, QSize screen);

    explicit QMSplashScreen(QQuickItem &stage);

    /// Call it when the first frame is on the screen.
    void startCountdown();
    void paint(QPainter *painter) override;

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }

private:
    Timer _timer;
};
