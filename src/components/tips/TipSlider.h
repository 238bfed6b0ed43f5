#pragma once

#include "platform/Timer.h"

#include <QQuickItem>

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

    /// "left" or "right"; ignored while a slide runs.
    Q_INVOKABLE void navigate(const QString &direction);

signals:
    void tipsChanged();
    void pageChanged();
    void busyChanged();

private:
    void slide();

    QStringList _tips;
    int _currentPage = 0;
    Timer _slide;
};
