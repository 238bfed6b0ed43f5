#pragma once

#include "components/imageheader/ImageHeaderImage.h"
#include "components/paging/PagedStrip.h"
#include "platform/Timer.h"

/// What the two carousels share: pictures on a paged strip, and the cycle that slides from one to the next.
/// The cycle rests while the carousel is off the stage.
class HeaderCarousel : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PagedStrip *strip MEMBER _strip WRITE setStrip)
    Q_PROPERTY(QVariant images READ images WRITE setImages NOTIFY imagesChanged)
    Q_PROPERTY(int numPages READ numPages NOTIFY imagesChanged)
    Q_PROPERTY(qreal defaultBorderWidth READ defaultBorderWidth CONSTANT)
public:
    static constexpr std::chrono::milliseconds cycleTimeInMiliseconds{5000};
    static constexpr std::chrono::milliseconds animatorTime{1000};

    static qreal defaultBorderWidth();

    QVariant images() const { return _addresses; }
    /// A list of texts or of URLs, which replaces the pictures: files' paths or URLs, or web addresses.
    void setImages(const QVariant &images);
    int numPages() const { return static_cast<int>(_addresses.size()); }

    Q_INVOKABLE void pause();
    /// The next slide comes a whole period later.
    Q_INVOKABLE void resume();

signals:
    void imagesChanged();
    /// The pictures were replaced, or one of them has loaded.
    void picturesChanged();

protected:
    enum class EmptyEntries { Skipped, Kept };

    HeaderCarousel(EmptyEntries emptyEntries, QQuickItem *parent);

    virtual void handlePress(bool pressed) = 0;
    virtual void handleDrag() {}

    bool isPaused() const { return _paused; }
    const QList<ImageHeaderImage *> &listImages() const { return _listImages; }
    /// Stops the wait for the next slide and begins it anew.
    void restartCycle();

    void updatePolish() override;

private:
    void setStrip(PagedStrip *strip);
    void updateCycle();

    EmptyEntries _emptyEntries;
    PagedStrip *_strip = nullptr;
    QStringList _addresses;
    QList<ImageHeaderImage *> _listImages;
    bool _paused = false;
    Timer _cycleTimer;
};
