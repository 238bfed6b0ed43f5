#pragma once

#include "platform/TransitionMarker.h"
#include "ui/PressWatcher.h"

#include <QVariantAnimation>

/// A row of pages that follows the finger sideways and comes to rest on a page, which it keeps when it is
/// resized. Its owner places the pages in `contentItem`. Pages count from 0.
class PagedStrip : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PagedStripBase)
    Q_PROPERTY(QQuickItem *flickable MEMBER _flickable NOTIFY flickableChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(qreal horizontalScrollPosition READ position NOTIFY horizontalScrollPositionChanged)
    Q_PROPERTY(int leadingPage READ leadingPage NOTIFY leadingPageChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool sliding READ isSliding NOTIFY slidingChanged)
    /// True by default: during `slideTo` the pages take no touch, which would act on a page on its way out.
    Q_PROPERTY(bool pagesStillWhileSliding MEMBER _pagesStillWhileSliding)
public:
    explicit PagedStrip(QQuickItem *parent = nullptr);

    QQuickItem *contentItem() const;
    qreal contentWidth() const { return _contentWidth; }
    void setContentWidth(qreal width);
    /// What a page change skips between two pages.
    void setPageGap(qreal gap);

    qreal position() const { return _position; }
    /// The last page shows the last full width of the content.
    qreal positionOf(int page) const;
    /// The page at the left edge of the view.
    int leadingPage() const { return _leadingPage; }
    /// The page that the strip rests on or is heading for.
    int targetPage() const { return _targetPage; }

    bool isPressed() const { return _press.isPressed(); }
    /// Whether `slideTo` is under way; the guest cannot move the strip then.
    bool isSliding() const { return _sliding; }
    bool isAtRest() const;

    void jumpTo(int page);
    /// At constant speed.
    void slideTo(int page, std::chrono::milliseconds duration);

    /// For the layout: the flickable has moved, or has been let go.
    Q_INVOKABLE void follow(qreal position);
    Q_INVOKABLE void settle();

signals:
    void flickableChanged();
    void contentWidthChanged();
    void horizontalScrollPositionChanged();
    void leadingPageChanged();
    void pressedChanged();
    void slidingChanged();
    /// Each step by which the guest moves the strip.
    void dragged();
    /// A swipe has chosen the `targetPage`.
    void swiped();
    void cameToRest();

protected:
    bool childMouseEventFilter(QQuickItem *child, QEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    qreal stride() const { return width() + _pageGap; }
    void moveTo(qreal position);
    void animate(std::chrono::milliseconds duration, QEasingCurve::Type easing);
    void stopAnimation();
    void keepPage();
    void noteDirection();
    void updateLeadingPage();

    QQuickItem *_flickable = nullptr;
    qreal _contentWidth = 0;
    qreal _pageGap = 0;
    qreal _position = 0;
    int _leadingPage = 0;
    int _targetPage = 0;
    bool _sliding = false;
    bool _pagesStillWhileSliding = true;
    bool _movingItself = false;
    /// Where the swipe is going: -1, 1, or 0 while it is too short to tell.
    int _direction = 0;
    qreal _turningPoint = 0;
    PressWatcher _press;
    TransitionMarker _snapping;
    QVariantAnimation _animation;
};
