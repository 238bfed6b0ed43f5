#pragma once

#include "platform/PictureDecoder.h"

#include <QImage>
#include <QQuickItem>
#include <QUrl>

/// Shows a picture file that may be large, missing or broken. It is decoded off the UI thread, no larger
/// than the item shows it, or than the screen while the item has no size yet; one that cannot be read
/// leaves the item empty.
class ContentImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Fit fit MEMBER _fit NOTIFY fitChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QSize naturalSize READ naturalSize NOTIFY statusChanged)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY statusChanged)
    Q_PROPERTY(bool zoomable MEMBER _zoomable NOTIFY fitChanged)
public:
    /// A zoomable picture is decoded to be seen this many times the screen's longer side.
    static constexpr qreal ZOOMED_SCREENS = 3;

    /// The whole picture inside the item, or the whole item covered; always centred and undistorted.
    enum class Fit { Contain, Cover };
    Q_ENUM(Fit)
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit ContentImage(QQuickItem *parent = nullptr);

    /// A file or a built-in picture.
    QUrl source() const { return _source; }
    void setSource(const QUrl &source);
    /// A picture held in memory, such as one fetched from a server, in place of a source.
    void setPictureData(const QByteArray &bytes);

    Status status() const { return _status; }
    /// The size of the picture in its file; empty until it is ready.
    QSize naturalSize() const { return _naturalSize; }
    /// The size it was decoded at. A picture in a container that zooms it shows at that size and is
    /// zoomable; any other shows at its natural size. That size is also the item's implicit size.
    QSize pictureSize() const { return _image.size(); }

signals:
    void sourceChanged();
    void fitChanged();
    void statusChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void decode();
    void show(const QImage &image, QSize naturalSize, Status status);
    /// What the picture is decoded to fit or cover.
    PictureSize wantedSize() const;

    QUrl _source;
    QByteArray _pictureData;
    /// Tells a decoded picture from one that was replaced meanwhile.
    int _generation = 0;
    Fit _fit = Fit::Contain;
    bool _zoomable = false;
    /// What the picture shown was decoded for.
    PictureSize _decodedFor;
    Status _status = Status::Null;
    QSize _naturalSize{0, 0};
    QImage _image;
    bool _imageIsNew = false;
    bool _decoding = false;
};
