#pragma once

#include <QQuickItem>

/// Takes a press for a disabled control as an enabled control that does nothing with it would: what holds
/// the control (a strip of pages, a list) still sees the press and takes it over for a drag, while nothing
/// that lies below the control hears of it. It has no role of its own, so accessibility sees none.
class PressStandIn : public QQuickItem {
public:
    PressStandIn();

    /// Lies over the control from now until `leave`. False when nothing enabled holds the control.
    bool cover(const QQuickItem &control);
    void leave() { setParentItem(nullptr); }
    /// A stand-in that left the scene with what held it hears no more of its press.
    bool isPressed() const { return _pressed && window(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override { _pressed = false; }
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override { _pressed = false; }

private:
    bool _pressed = false;
};
