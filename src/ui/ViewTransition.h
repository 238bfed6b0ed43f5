#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

enum class Transition { None, SlideLeft, SlideRight, Zoom, CrossFade };

/// Moves one screen out and the next one in.
class ViewTransition : public QVariantAnimation {
    Q_OBJECT
public:
    ViewTransition();

    void play(Transition kind, QQuickItem &from, QQuickItem &to);
    bool isPlaying() const { return state() == Running; }
    /// Jumps to the end, with the `finished` signal.
    void skip();

protected:
    void updateCurrentValue(const QVariant &value) override;

private:
    Transition _kind = Transition::None;
    QPointer<QQuickItem> _from;
    QPointer<QQuickItem> _to;
};
