#pragma once

#include "components/imageheader/HeaderCarousel.h"

/// The carousel at the top of a screen or popup. Give it a width: it asks for the height that its tallest
/// picture needs, and keeps that room, hidden, until all pictures have loaded; without pictures it has none.
class NewImageHeader : public HeaderCarousel {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewImageHeaderBase)
    Q_PROPERTY(bool onPopupWindow MEMBER _onPopupWindow NOTIFY onPopupWindowChanged)
    Q_PROPERTY(qreal heightForWidth READ heightForWidth NOTIFY heightForWidthChanged)
    Q_PROPERTY(bool allLoaded READ allLoaded NOTIFY heightForWidthChanged)
public:
    explicit NewImageHeader(QQuickItem *parent = nullptr);

    /// Of the tallest picture that has loaded, or of the design size while none has; 0 without pictures.
    qreal heightForWidth() const;
    bool allLoaded() const;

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
