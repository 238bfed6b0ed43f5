#pragma once

#include "platform/TransitionMarker.h"
#include "ui/PressWatcher.h"

#include <QVariantAnimation>

/// A panel that slides out from the right edge of its parent, by a tap on its tab or by a drag. Closed,
/// only the tab shows. Its `right` is the distance of its right edge from the parent's: 0 when open.
class MapLegend : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapLegendBase)
    Q_PROPERTY(qreal rightPosition READ right NOTIFY rightChanged)
    Q_PROPERTY(bool open WRITE setOpen READ isOpenEnd NOTIFY rightChanged)
    Q_PROPERTY(bool showsCloseSkin READ showsCloseSkin NOTIFY skinChanged)
    Q_PROPERTY(bool buttonDown READ isButtonDown NOTIFY skinChanged)
    Q_PROPERTY(
        QQuickItem *legendContent READ legendContent WRITE setLegendContent NOTIFY legendContentChanged)
public:
    static constexpr std::chrono::milliseconds SLIDE_DURATION{200};

    explicit MapLegend(QQuickItem *parent = nullptr);

    qreal right() const { return _right; }
    qreal closedRight() const;
    bool isOpenEnd() const { return _right >= 0; }
    /// Slides to that end, from wherever the legend is; nothing when it is there.
    void setOpen(bool open);

    bool showsCloseSkin() const { return _closeSkin; }
    bool isButtonDown() const { return _buttonDown; }

    QQuickItem *legendContent() const { return _legendContent; }
    void setLegendContent(QQuickItem *content);

    /// Its tab and its panel; the strip below the tab belongs to what lies under the legend.
    bool contains(const QPointF &point) const override;

signals:
    void rightChanged();
    void skinChanged();
    void legendContentChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    QRectF tabArea() const;
    qreal halfWay() const { return closedRight() / 2; }
    void press(QPointerEvent &event);
    bool move(QPointerEvent &event);
    void release();
    void setRight(qreal right);
    void setSkin(bool closeSkin, bool down);

    qreal _right = 0;
    bool _closeSkin = false;
    bool _buttonDown = false;
    bool _legendMoved = false;
    qreal _initMouseX = 0;
    qreal _lastMouseX = 0;
    QPointF _lastPoint;
    QPointer<QQuickItem> _legendContent;
    PressWatcher _watcher;
    QVariantAnimation _openCloseTransition;
    TransitionMarker _sliding;
};
