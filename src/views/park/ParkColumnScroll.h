#pragma once

#include "components/ContentImage.h"
#include "components/containers/columns/PagedColumn.h"
#include "components/containers/scroll/ScrollAndZoomContainer.h"
#include "components/paging/PagedStrip.h"

/// One park column: a picture and its texts, which the guest scrolls and zooms. At the smallest zoom, or
/// zoomed in at the edge it swipes towards, a sideways swipe turns the page instead; turning a page zooms
/// the column out.
class ParkColumnScroll : public PagedColumn, public IScrollAndZoomController {
    Q_OBJECT
    QML_NAMED_ELEMENT(ParkColumnScrollBase)
    Q_PROPERTY(QUrl imageSource MEMBER _imageSource WRITE setImageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(QString promoText MEMBER _promoText WRITE setPromoText NOTIFY promoTextChanged)
    Q_PROPERTY(QString secondaryPromoText MEMBER _secondaryPromoText WRITE setSecondaryPromoText NOTIFY
                   promoTextChanged)
    Q_PROPERTY(ContentImage *columnImage MEMBER _columnImage)
    Q_PROPERTY(ScrollAndZoomContainer *scrollContainer MEMBER _scrollContainer)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
public:
    /// In pixels, whatever the density.
    static constexpr qreal PADDING = 10;
    static constexpr qreal MOVE_START_DELAY = 10;

    using PagedColumn::PagedColumn;

    static qreal padding() { return PADDING; }

    void setImageSource(const QUrl &source);
    void setPromoText(const QString &text);
    void setSecondaryPromoText(const QString &text);
    /// The row of columns that this one lies in.
    void setParentStrip(PagedStrip *strip);

    void scrollToTopAndZoomOut();
    bool canStartNewMove(const ScrollAndZoomContainer &container, QPointF downPoint,
                         QPointF currentPoint) override;

signals:
    void imageSourceChanged();
    void promoTextChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    /// The picture fills the width, but is never enlarged.
    void updateMinimumZoom();
    void parentScrolled();

    QUrl _imageSource;
    QString _promoText;
    QString _secondaryPromoText;
    ContentImage *_columnImage = nullptr;
    ScrollAndZoomContainer *_scrollContainer = nullptr;
    QPointer<PagedStrip> _strip;
    bool _parentContainerMoving = false;
};
