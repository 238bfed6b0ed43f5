#include "managers/advertisement/SetImage.h"

#include "core/QMConstants.h"
#include "platform/Http.h"
#include "platform/PictureDecoder.h"
#include "platform/Text.h"

SetImage::SetImage(QQuickItem *parent) : ContentImage(parent) {}

void SetImage::setImageSource(const QString &imageSource)
{
    if (imageSource == "-1")
        return;
    if (sourceMode == SourceMode::Internal) {
        setSource(QUrl::fromLocalFile(imageSource));
        return;
    }
    // The server reads the name with its line feeds, so it goes into the path as it is.
    _downloadUrl =
        QString(QMConstants::QMGetSetImageURL()).replace("[IMAGE]", Text::toBase64Lines(imageSource));
    fetch();
}

void SetImage::fetch()
{
    Http::send({.url = _downloadUrl}, this, [this](const HttpReply &reply) {
        if (reply.ok())
            check(reply.body);
        else if (++_attempts < MAX_RETRY_ATTEMPTS)
            fetch();
        else
            emit setImageError();
    });
}

void SetImage::check(const QByteArray &picture)
{
    // Decoding it small is enough to know that it is a picture; the roll decodes it at its own size.
    PictureDecoder::getInstance().decode(picture, {.box = {1, 1}}, this,
                                         [this, picture](const DecodedPicture &decoded) {
                                             if (decoded.image.isNull()) {
                                                 emit setImageError();
                                                 return;
                                             }
                                             setPictureData(picture);
                                             emit setImageLoaded();
                                         });
}
