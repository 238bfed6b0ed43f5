#include "components/imageheader/HeaderCarousel.h"

#include "platform/Density.h"

HeaderCarousel::HeaderCarousel(EmptyEntries emptyEntries, QQuickItem *parent)
    : QQuickItem(parent), _emptyEntries(emptyEntries)
{
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

qreal HeaderCarousel::defaultBorderWidth()
{
    return dp(6);
}

void HeaderCarousel::setStrip(PagedStrip *strip)
{
    _strip = strip;
    connect(strip, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(strip, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(strip, &PagedStrip::pressedChanged, this, [this] { handlePress(_strip->isPressed()); });
    connect(strip, &PagedStrip::dragged, this, &HeaderCarousel::handleDrag);
}

void HeaderCarousel::setImages(const QVariant &images)
{
    QStringList addresses;
    for (const QVariant &entry : images.value<QVariantList>())
        addresses << entry.toString();
    if (_emptyEntries == EmptyEntries::Skipped)
        addresses.removeAll(QString());
    if (addresses == _addresses)
        return;

    _addresses = addresses;
    qDeleteAll(std::exchange(_listImages, {}));
    _paused = false;
    _cycleTimer.stop();
    polish();
    emit imagesChanged();
    emit picturesChanged();
}

void HeaderCarousel::pause()
{
    _paused = true;
    updateCycle();
}

void HeaderCarousel::resume()
{
    _paused = false;
    updateCycle();
}

void HeaderCarousel::restartCycle()
{
    _cycleTimer.stop();
    resume();
}

void HeaderCarousel::updatePolish()
{
    const qreal pageWidth = _strip->width();
    // A picture without a size would be decoded whole.
    if (_listImages.isEmpty() && pageWidth > 0) {
        for (const QString &address : std::as_const(_addresses)) {
            _listImages << new ImageHeaderImage(address, _strip->contentItem());
            connect(_listImages.last(), &ContentImage::statusChanged, this, &HeaderCarousel::picturesChanged);
        }
        _strip->jumpTo(0);
    }

    const qreal pageHeight = _strip->height() > 0 ? _strip->height() : pageWidth;
    qreal x = 0;
    for (ImageHeaderImage *picture : std::as_const(_listImages)) {
        picture->setX(x);
        picture->setSize({pageWidth, pageHeight});
        x += pageWidth;
    }
    _strip->setContentWidth(x);
    updateCycle();
}

void HeaderCarousel::updateCycle()
{
    if (_paused || !isVisible() || _listImages.size() < 2) {
        _cycleTimer.stop();
    } else if (!_cycleTimer.isRunning()) {
        _cycleTimer.startRepeating(cycleTimeInMiliseconds + animatorTime, [this] {
            _strip->slideTo((_strip->leadingPage() + 1) % numPages(), animatorTime);
        });
    }
}
