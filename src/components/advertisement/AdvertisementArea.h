#pragma once

#include "components/paging/PagedStrip.h"
#include "platform/Timer.h"

/// The roll of advertisements: their pictures side by side on a paged strip, which slides by itself to the
/// last page and back, and holds still while pressed. The pictures stay their owner's.
class AdvertisementArea : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdvertisementAreaBase)
    Q_PROPERTY(PagedStrip *strip MEMBER _strip WRITE setStrip)
    Q_PROPERTY(QList<QObject *> images READ images WRITE setImages NOTIFY imagesChanged)
    Q_PROPERTY(int numPages READ numPages NOTIFY imagesChanged)
    Q_PROPERTY(bool defaultImageVisible READ defaultImageVisible NOTIFY defaultImageVisibleChanged)
public:
    static constexpr std::chrono::milliseconds cycleTimeInMiliseconds{3750};
    static constexpr std::chrono::milliseconds animatorTime{1000};

    explicit AdvertisementArea(QQuickItem *parent = nullptr);
    ~AdvertisementArea() override;

    QList<QObject *> images() const;
    /// Lays the pictures in and starts the roll; an empty list leaves the pages as they are, and stopped.
    void setImages(const QList<QObject *> &images);
    int numPages() const { return static_cast<int>(_images.size()); }
    /// The page under the finger has been tapped.
    Q_INVOKABLE void pageTapped();
    /// Once a loaded set has come without advertisements, for good.
    bool defaultImageVisible() const { return _defaultImageVisible; }
    /// `images` from a source that tells whether its set has loaded.
    void show(const QList<QObject *> &images, bool setLoaded);

signals:
    void imagesChanged();
    void defaultImageVisibleChanged();
    void advertisementTapped(QQuickItem *advertisement);

protected:
    void updatePolish() override;

private:
    void setStrip(PagedStrip *strip);
    /// Until the next set with advertisements.
    void stopCycle();
    void releasePages();
    void updateCycle();
    void cycle();

    PagedStrip *_strip = nullptr;
    QList<QPointer<QQuickItem>> _images;
    int _cycleIndex = 0;
    int _direction = 1;
    bool _cycling = false;
    bool _mayAnimate = true;
    bool _defaultImageVisible = false;
    Timer _cycleTimer;
};
