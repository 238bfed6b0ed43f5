/*
 * Decodes a picture in the background and draws it through a scene graph node. Every change that
 * matters, whether of source, size or fit, only requests a polish; updatePolish() then decides
 * whether a decode is due. The result comes back through show(), which stores it and polishes
 * again, so an item that grew meanwhile gets a finer picture. One decode runs at a time, and a
 * generation number marks results whose source has been replaced.
 */
#include "components/ContentImage.h"

#include <QQuickWindow>
#include <QSGImageNode>

ContentImage::ContentImage(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &ContentImage::fitChanged, this, &QQuickItem::polish);
}

void ContentImage::setSource(const QUrl &source)
{
    // The same URL is a no-op only while no in-memory picture has taken its place.
    if (source == _source && _pictureData.isEmpty())
        return;
    _source = source;
    _pictureData.clear();
    ++_generation;
    show({}, {0, 0}, source.isEmpty() ? Status::Null : Status::Loading);
    emit sourceChanged();
}

void ContentImage::setPictureData(const QByteArray &bytes)
{
    _source.clear();
    _pictureData = bytes;
    ++_generation;
    show({}, {0, 0}, bytes.isEmpty() ? Status::Null : Status::Loading);
    emit sourceChanged();
}

void ContentImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void ContentImage::updatePolish()
{
    update();
    bool tooCoarse = false;
    if (_status == Status::Ready) {
        // Compares what a decode would yield now with what the last one was asked for. Only growth
        // counts: a shrunken item keeps its finer picture, and one already decoded as large as it
        // can be is not decoded again.
        const QSize wanted = PictureDecoder::decodedSize(_naturalSize, wantedSize());
        const QSize decoded = PictureDecoder::decodedSize(_naturalSize, _decodedFor);
        tooCoarse = wanted.width() > decoded.width() || wanted.height() > decoded.height();
    }
    if (!_decoding && (_status == Status::Loading || tooCoarse))
        decode();
}

void ContentImage::decode()
{
    _decoding = true;
    const PictureSize wanted = wantedSize();
    auto done = [this, generation = _generation, wanted](const DecodedPicture &picture) {
        _decoding = false;
        if (generation != _generation) {
            // The result belongs to a replaced source. It is dropped, and the polish starts the
            // decode that had to wait for this one.
            polish();
            return;
        }
        _decodedFor = wanted;
        show(picture.image, picture.naturalSize, picture.image.isNull() ? Status::Error : Status::Ready);
    };
    if (_pictureData.isEmpty())
        PictureDecoder::getInstance().decode(_source, wanted, this, std::move(done));
    else
        PictureDecoder::getInstance().decode(_pictureData, wanted, this, std::move(done));
}

void ContentImage::show(const QImage &image, QSize naturalSize, Status status)
{
    // Has to be worked out before the members are overwritten. The signal goes out last, when
    // listeners can read a consistent state.
    const bool changed = status != _status || naturalSize != _naturalSize || image.size() != _image.size();
    _image = image;
    _imageIsNew = true;
    _naturalSize = naturalSize;
    _status = status;
    const QSize shownSize = _zoomable ? pictureSize() : naturalSize;
    setImplicitSize(shownSize.width(), shownSize.height());
    polish();
    if (changed)
        emit statusChanged();
}

PictureSize ContentImage::wantedSize() const
{
    const Qt::AspectRatioMode mode =
        _fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    const QSize screen = window() ? window()->size() : QSize();
    if (_zoomable) {
        // A square box, so the picture may be turned either way: on a 1920x1080 screen it is
        // 5760x5760.
        const int side = qCeil(ZOOMED_SCREENS * std::max(screen.width(), screen.height()));
        return {{side, side}, mode, true};
    }
    return {size().isEmpty() ? screen : size().toSize(), mode, false};
}

QSGNode *ContentImage::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Owns the old node, so that returning null deletes it, as the scene graph expects of the
    // item.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode *>(oldNode));
    if (_image.isNull() || size().isEmpty())
        return nullptr;

    // The flag is cleared only here, after the early return, so a picture that arrives while the
    // item has no size still gets its texture later. The old texture goes with the old node.
    if (std::exchange(_imageIsNew, false) || !node) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(_image));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }

    const auto centred = [](QSizeF inner, QSizeF outer) {
        const QSizeF rest = (outer - inner) / 2;
        return QRectF(QPointF(qRound(rest.width()), qRound(rest.height())), inner);
    };
    const QSizeF pixels = _image.size();
    if (_fit == Fit::Cover) {
        node->setRect(boundingRect());
        // Crops in the picture's own pixels: a 200x100 item over a 400x400 picture takes the
        // 400x200 strip that starts at y 100.
        node->setSourceRect(centred(size().scaled(pixels, Qt::KeepAspectRatio), pixels) & _image.rect());
    } else {
        // Uses the natural proportions, not those of the decoded image, which may be rounded:
        // 400x200 in a 100x100 item becomes 100x50.
        node->setRect(centred(QSizeF(_naturalSize).scaled(size(), Qt::KeepAspectRatio), size()));
        node->setSourceRect(_image.rect());
    }
    return node.release();
}
