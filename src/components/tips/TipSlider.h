#pragma once

#include "platform/Timer.h"

#include <QQuickItem>

#include <optional>

/// A band of tips, one page each, that the guest moves through page by page with the arrows at its ends.
/// It never moves by itself, is hidden without tips, and scales its height and text with its width.
class TipSlider : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TipSliderBase)
    Q_PROPERTY(QStringList tips READ tips WRITE setTips NOTIFY tipsChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pageChanged)
    Q_PROPERTY(bool leftArrowVisible READ leftArrowVisible NOTIFY pageChanged)
    Q_PROPERTY(bool rightArrowVisible READ rightArrowVisible NOTIFY pageChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(qreal scaleRatio READ scaleRatio NOTIFY widthChanged)
    /// Where the corner badge breaks out of the band, from its top-left corner.
    Q_PROPERTY(int breakOutPoint_x READ breakOutPointX WRITE setBreakOutPointX NOTIFY breakOutPointChanged)
    Q_PROPERTY(int breakOutPoint_y READ breakOutPointY WRITE setBreakOutPointY NOTIFY breakOutPointChanged)
    /// The break-out point as it stood when the slider was first drawn; the badge stays there.
    Q_PROPERTY(QPoint breakOutPlace READ breakOutPlace NOTIFY breakOutPlaceChanged)
public:
    static constexpr auto NAVIGATE_LEFT = "left";
    static constexpr auto NAVIGATE_RIGHT = "right";
    static constexpr std::chrono::milliseconds slideDuration{500};

    explicit TipSlider(QQuickItem *parent = nullptr);

    QStringList tips() const { return _tips; }
    void setTips(const QStringList &tips);
    int currentPage() const { return _currentPage; }
    bool leftArrowVisible() const { return _currentPage > 0; }
    bool rightArrowVisible() const { return _currentPage < _tips.size() - 1; }
    bool busy() const { return _slide.isRunning(); }
    /// The width against the food screens' middle column.
    qreal scaleRatio() const;
    int breakOutPointX() const { return _breakOutPoint.x(); }
    void setBreakOutPointX(int x);
    int breakOutPointY() const { return _breakOutPoint.y(); }
    void setBreakOutPointY(int y);
    QPoint breakOutPlace() const { return _breakOutPlace.value_or(_breakOutPoint); }

    /// "left" or "right"; ignored while a slide runs.
    Q_INVOKABLE void navigate(const QString &direction);

signals:
    void tipsChanged();
    void pageChanged();
    void busyChanged();
    void breakOutPointChanged();
    void breakOutPlaceChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    void slide();
    void setBreakOutPoint(QPoint point);

    QStringList _tips;
    int _currentPage = 0;
    QPoint _breakOutPoint;
    std::optional<QPoint> _breakOutPlace;
    Timer _slide;
};
