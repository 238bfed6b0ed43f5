/*
 * Fits the park map to its scroller and keeps the pins in step with the picture. A new picture
 * status rescales the pins and then redoes the zoom, while a new scroller size redoes only the
 * zoom. Both paths end in updateMinimumZoom, which also puts the map back at its fit and its
 * top-left corner.
 */
#include "views/map/MapView.h"

#include "managers/resources/ParkResourceManager.h"
#include "platform/Density.h"

QUrl MapView::mapSource()
{
    return ParkResourceManager::getResourceURIForCurrentPark(MAP_FILE);
}

QUrl MapView::legendSource()
{
    return ParkResourceManager::getResourceURIForCurrentPark(LEGEND_FILE);
}

void MapView::initialize()
{
    connect(_mapImage, &ContentImage::statusChanged, this, &MapView::mapImageChanged);
    connect(_mapScroller, &QQuickItem::widthChanged, this, &MapView::updateMinimumZoom);
    connect(_mapScroller, &QQuickItem::heightChanged, this, &MapView::updateMinimumZoom);
    updateMinimumZoom();
}

void MapView::viewActivate()
{
    _hotspotContainer->setXmlListUrl(HOTSPOT_LIST_FILE);
    _hotspotContainer->loadList();
}

void MapView::mapImageChanged()
{
    const QSizeF natural = _mapImage->naturalSize();
    const QSizeF picture = _mapImage->pictureSize();
    // Until the picture has a size there is nothing to divide by. A file 4000 pixels wide that is
    // decoded at 2000 gives a scale of 0.5.
    if (!natural.isEmpty() && !picture.isEmpty())
        _hotspotContainer->setPictureScale(
            {picture.width() / natural.width(), picture.height() / natural.height()});
    updateMinimumZoom();
}

void MapView::updateMinimumZoom()
{
    const QSizeF picture = _mapImage->pictureSize();
    if (picture.isEmpty() || _mapScroller->size().isEmpty())
        return;
    // The larger ratio covers both sides: 800 by 600 over a picture of 1600 by 1000 gives max(0.5,
    // 0.6) = 0.6.
    const qreal fit =
        std::max(_mapScroller->width() / picture.width(), _mapScroller->height() / picture.height());
    const qreal maximum = std::max(MAX_ZOOM_OVER_FIT * fit, dp(MAX_ZOOM));
    // Each bound refuses to pass the other, so the one that moves away from it goes first.
    if (maximum >= _mapScroller->maxZoom()) {
        _mapScroller->setMaxZoom(maximum);
        _mapScroller->setMinZoom(fit);
    } else {
        _mapScroller->setMinZoom(fit);
        _mapScroller->setMaxZoom(maximum);
    }
    _mapScroller->setZoom(fit);
    _mapScroller->setScrollX(0);
    _mapScroller->setScrollY(0);
}
