#pragma once

#include "components/imageheader/HeaderCarousel.h"

/// The carousel of a fixed height, which shows at once and keeps a page for every entry of its list.
class ImageHeader : public HeaderCarousel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageHeaderBase)
public:
    explicit ImageHeader(QQuickItem *parent = nullptr) : HeaderCarousel(EmptyEntries::Kept, parent) {}

protected:
    void handlePress(bool) override { isPaused() ? resume() : pause(); }
};
