#pragma once

#include "components/ContentImage.h"
#include "components/containers/scroll/ScrollAndZoomContainer.h"
#include "views/QMBaseView.h"
#include "views/map/HotspotContainer.h"

/// The park's map with its pins, which pan and zoom together, and the legend beside it.
class MapView : public QMBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapViewBase)
    Q_PROPERTY(ScrollAndZoomContainer *mapScroller MEMBER _mapScroller)
    Q_PROPERTY(ContentImage *mapImage MEMBER _mapImage)
    Q_PROPERTY(HotspotContainer *hotspotContainer MEMBER _hotspotContainer)
    Q_PROPERTY(QUrl mapSource READ mapSource CONSTANT)
    Q_PROPERTY(QUrl legendSource READ legendSource CONSTANT)
public:
    static constexpr auto MAP_FILE = "map/map.jpg";
    static constexpr auto LEGEND_FILE = "map/legend.png";
    static constexpr auto HOTSPOT_LIST_FILE = "map/hotspots.xml";
    /// How far a guest zooms in beyond the fit, to read what lies around a pin. The fit covers the screen, so
    /// the picture is decoded for that many screens.
    static constexpr qreal MAX_ZOOM_OVER_FIT = ContentImage::ZOOMED_SCREENS;
    /// The map picture at its own size as decoded, one of its pixels to a design pixel, is always within
    /// reach; the map is served at one size for every density, as its pins are.
    static constexpr qreal MAX_ZOOM = 1;

    using QMBaseView::QMBaseView;

    static QUrl mapSource();
    static QUrl legendSource();

protected:
    void initialize() override;
    /// The pins are read anew each time the map is shown.
    void viewActivate() override;

private:
    /// A large map is decoded smaller than its file; the pins, in the file's pixels, follow it.
    void mapImageChanged();
    /// The map covers the screen and starts at its top-left corner; it zooms in from there.
    void updateMinimumZoom();

    ScrollAndZoomContainer *_mapScroller = nullptr;
    ContentImage *_mapImage = nullptr;
    HotspotContainer *_hotspotContainer = nullptr;
};
