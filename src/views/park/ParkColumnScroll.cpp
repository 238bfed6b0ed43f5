/*
 * Fits a column's picture to its width and settles which drags the column takes and which it
 * leaves to the strip around it. Once complete, the column acts as its scroller's controller, and
 * canStartNewMove gives the verdict. A scroll of the strip zooms the column out and, while the
 * strip is pressed, also bars the column from starting a move.
 */
#include "views/park/ParkColumnScroll.h"

void ParkColumnScroll::componentComplete()
{
    PagedColumn::componentComplete();
    _scrollContainer->setScrollAndZoomController(this);
    connect(_columnImage, &ContentImage::statusChanged, this, &ParkColumnScroll::updateMinimumZoom);
}

void ParkColumnScroll::setImageSource(const QUrl &source)
{
    setAndNotify(this, _imageSource, source, &ParkColumnScroll::imageSourceChanged);
}

void ParkColumnScroll::setPromoText(const QString &text)
{
    setAndNotify(this, _promoText, text, &ParkColumnScroll::promoTextChanged);
}

void ParkColumnScroll::setSecondaryPromoText(const QString &text)
{
    setAndNotify(this, _secondaryPromoText, text, &ParkColumnScroll::promoTextChanged);
}

void ParkColumnScroll::setParentStrip(PagedStrip *strip)
{
    // The old strip's signals are cut first, or two strips would drive this column.
    if (_strip)
        _strip->disconnect(this);
    _strip = strip;
    connect(strip, &PagedStrip::horizontalScrollPositionChanged, this, &ParkColumnScroll::parentScrolled);
    connect(strip, &PagedStrip::pressedChanged, this, [this] {
        if (!_strip->isPressed())
            _parentContainerMoving = false;
    });
}

void ParkColumnScroll::parentScrolled()
{
    // Once raised, the flag holds until the strip is released, so the rest of the swipe stays with
    // the strip. A scroll without a press does not raise it.
    _parentContainerMoving = _parentContainerMoving || _strip->isPressed();
    _scrollContainer->setZoom(_scrollContainer->minZoom());
}

void ParkColumnScroll::scrollToTopAndZoomOut()
{
    _scrollContainer->setScrollX(0);
    _scrollContainer->setScrollY(0);
    _scrollContainer->setZoom(_scrollContainer->minZoom());
}

bool ParkColumnScroll::canStartNewMove(const ScrollAndZoomContainer &container, QPointF downPoint,
                                       QPointF currentPoint)
{
    if (_parentContainerMoving)
        return false;
    const QPointF distance = currentPoint - downPoint;
    // A zoomed picture that stands at its edge leaves the swipe beyond it to the row, which turns the page.
    if (container.zoom() > container.minZoom() && std::abs(distance.x()) > MOVE_START_DELAY
        && container.canPanBy({distance.x(), 0}))
        return true;
    // At the smallest zoom a drag of (30, 4) is declined and one of (4, 12) is taken.
    return std::abs(distance.y()) > MOVE_START_DELAY;
}

void ParkColumnScroll::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    PagedColumn::geometryChange(newGeometry, oldGeometry);
    // A mere change of position keeps the guest's zoom. Before completion the image and the
    // scroller may still be null.
    if (newGeometry.size() == oldGeometry.size() || !isComponentComplete())
        return;
    updateMinimumZoom();
    _scrollContainer->setScrollY(0);
}

void ParkColumnScroll::updateMinimumZoom()
{
    const qreal pictureWidth = _columnImage->pictureSize().width();
    if (pictureWidth <= 0 || width() <= 2 * PADDING)
        return;
    // A width of 400 leaves 380 between the paddings: a picture of 760 gets 0.5, while one of 200
    // would get 1.9 and is held at 1.
    const qreal fit = std::min(1.0, (width() - 2 * PADDING) / pictureWidth);
    _scrollContainer->setMinZoom(fit);
    _scrollContainer->setZoom(fit);
}
