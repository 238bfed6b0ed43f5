/*
 * Lays pictures side by side on a strip and slides through them on a timer. setImages() takes a
 * set and asks for a polish; updatePolish() then places the pages and calls updateCycle(), which
 * alone starts the timer. A press, a hidden area or an empty set stops it. The pictures are held
 * by weak pointers and may vanish at any time, so they are checked for null before use.
 */
#include "components/advertisement/AdvertisementArea.h"

#include <algorithm>

AdvertisementArea::AdvertisementArea(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &AdvertisementArea::updateCycle);
}

AdvertisementArea::~AdvertisementArea()
{
    releasePages();
}

QList<QObject *> AdvertisementArea::images() const
{
    QList<QObject *> shown;
    for (const QPointer<QQuickItem> &image : _images)
        shown << image.get();
    return shown;
}

void AdvertisementArea::setImages(const QList<QObject *> &images)
{
    _cycleTimer.stop();
    if (images.isEmpty()) {
        stopCycle();
        return;
    }
    _cycling = true;
    // The same set again keeps its pages and the current position, but the wait begins anew, as
    // the timer was stopped above.
    if (images == this->images()) {
        updateCycle();
        return;
    }
    releasePages();
    _images.clear();
    for (QObject *image : images) {
        if (auto *item = qobject_cast<QQuickItem *>(image))
            _images << item;
    }
    _cycleIndex = 0;
    _direction = 1;
    polish();
    emit imagesChanged();
}

void AdvertisementArea::show(const QList<QObject *> &images, bool setLoaded)
{
    // Nothing sets this flag back, so later sets with advertisements leave it on.
    if (images.isEmpty() && setLoaded && !_defaultImageVisible) {
        _defaultImageVisible = true;
        emit defaultImageVisibleChanged();
    }
    setImages(images);
}

void AdvertisementArea::pageTapped()
{
    const qsizetype page = _strip->leadingPage();
    if (page >= 0 && page < _images.size() && _images[page])
        emit advertisementTapped(_images[page]);
}

void AdvertisementArea::setStrip(PagedStrip *strip)
{
    _strip = strip;
    connect(strip, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(strip, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    // A swipe also moves the point from which the roll goes on.
    connect(strip, &PagedStrip::leadingPageChanged, this, [this] { _cycleIndex = _strip->leadingPage(); });
    connect(strip, &PagedStrip::pressedChanged, this, [this] {
        _mayAnimate = !_strip->isPressed();
        _cycleTimer.stop();
        updateCycle();
    });
}

void AdvertisementArea::stopCycle()
{
    _cycling = false;
    updateCycle();
    // The pages stay, but those whose pictures have gone with their set take their dots along.
    if (_images.removeIf([](const QPointer<QQuickItem> &image) { return !image; }) > 0) {
        polish();
        emit imagesChanged();
    }
}

void AdvertisementArea::releasePages()
{
    for (const QPointer<QQuickItem> &image : std::as_const(_images)) {
        // Only pictures still on this strip are let go; one that has since been given another
        // parent stays there.
        if (image && _strip && image->parentItem() == _strip->contentItem())
            image->setParentItem(nullptr);
    }
}

void AdvertisementArea::updatePolish()
{
    const QSizeF page = _strip->size();
    qreal x = 0;
    for (const QPointer<QQuickItem> &image : std::as_const(_images)) {
        if (!image)
            continue;
        image->setParentItem(_strip->contentItem());
        image->setPosition({x, 0});
        image->setSize(page);
        x += page.width();
    }
    _strip->setContentWidth(x);
    updateCycle();
}

void AdvertisementArea::updateCycle()
{
    // A timer that already runs is left alone, so that repeated calls do not put off the next
    // slide.
    if (!_cycling || !_mayAnimate || !isVisible() || _images.isEmpty())
        _cycleTimer.stop();
    else if (!_cycleTimer.isRunning())
        _cycleTimer.startRepeating(cycleTimeInMiliseconds + animatorTime, [this] { cycle(); });
}

void AdvertisementArea::cycle()
{
    // With three pages the index goes 0, 1, 2, then 3, which turns the direction and is clamped
    // back to 2. An end page thus stays for two periods before the roll goes back. A single page
    // never slides.
    _cycleIndex += _direction;
    if (_cycleIndex == -1 || _cycleIndex == numPages())
        _direction = -_direction;
    // A slide past either end leaves the strip where it is, on the end page.
    _cycleIndex = std::clamp(_cycleIndex, 0, numPages() - 1);
    if (_cycleIndex != _strip->targetPage())
        _strip->slideTo(_cycleIndex, animatorTime);
}
