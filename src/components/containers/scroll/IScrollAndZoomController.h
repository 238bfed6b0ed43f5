#pragma once

#include <QPointF>

class ScrollAndZoomContainer;

/// Decides when a drag belongs to a zoom container and not to something around it.
class IScrollAndZoomController {
public:
    virtual ~IScrollAndZoomController() = default;

    /// Asked at every move until it agrees. Both points are in the window's coordinates.
    virtual bool canStartNewMove(const ScrollAndZoomContainer &container, QPointF downPoint,
                                 QPointF currentPoint) = 0;
};
