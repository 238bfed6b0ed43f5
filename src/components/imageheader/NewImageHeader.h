#pragma once

#include "components/imageheader/HeaderCarousel.h"

/// The carousel at the top of a screen or popup. Give it a width: it asks for the height that its tallest
/// picture needs, and is hidden with no height until all pictures have loaded.
class NewImageHeader : public HeaderCarousel {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewImageHeaderBase)
    Q_PROPERTY(bool onPopupWindow MEMBER _onPopupWindow NOTIFY onPopupWindowChanged)
    Q_PROPERTY(qreal heightForWidth READ heightForWidth NOTIFY heightForWidthChanged)
public:
    explicit NewImageHeader(QQuickItem *parent = nullptr);

    /// Of the tallest picture; 0 unless all have loaded.
    qreal heightForWidth() const;

signals:
    void onPopupWindowChanged();
    void heightForWidthChanged();

protected:
    void handlePress(bool pressed) override;
    void handleDrag() override { restartCycle(); }
    void updatePolish() override;

private:
    bool _onPopupWindow = false;
};
