#include "components/ContentImage.h"

#include "platform/PictureDecoder.h"

#include <QQuickWindow>
#include <QSGImageNode>

ContentImage::ContentImage(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &ContentImage::fitChanged, this, &QQuickItem::polish);
}

void ContentImage::setSource(const QUrl &source)
{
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
    const bool tooCoarse =
        _status == Status::Ready
        && PictureDecoder::decodedSize(_naturalSize, size().toSize(), aspectMode()).width() > _image.width();
    if (!_decoding && (_status == Status::Loading || tooCoarse))
        decode();
}

void ContentImage::decode()
{
    _decoding = true;
    auto done = [this, generation = _generation](const DecodedPicture &picture) {
        _decoding = false;
        if (generation == _generation)
            show(picture.image, picture.naturalSize, picture.image.isNull() ? Status::Error : Status::Ready);
        else
            polish();
    };
    if (_pictureData.isEmpty())
        PictureDecoder::getInstance().decode(_source, size().toSize(), aspectMode(), this, std::move(done));
    else
        PictureDecoder::getInstance().decode(_pictureData, size().toSize(), aspectMode(), this,
                                             std::move(done));
}

void ContentImage::show(const QImage &image, QSize naturalSize, Status status)
{
    const bool changed = status != _status || naturalSize != _naturalSize;
    _image = image;
    _imageIsNew = true;
    _naturalSize = naturalSize;
    _status = status;
    setImplicitSize(naturalSize.width(), naturalSize.height());
    polish();
    if (changed)
        emit statusChanged();
}

Qt::AspectRatioMode ContentImage::aspectMode() const
{
    return _fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
}

QSGNode *ContentImage::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode *>(oldNode));
    if (_image.isNull() || size().isEmpty())
        return nullptr;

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
        node->setSourceRect(centred(size().scaled(pixels, Qt::KeepAspectRatio), pixels) & _image.rect());
    } else {
        node->setRect(centred(QSizeF(_naturalSize).scaled(size(), Qt::KeepAspectRatio), size()));
        node->setSourceRect(_image.rect());
    }
    return node.release();
}
