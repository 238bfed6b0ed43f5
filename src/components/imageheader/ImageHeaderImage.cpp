#include "components/imageheader/ImageHeaderImage.h"

#include "platform/Http.h"

ImageHeaderImage::ImageHeaderImage(const QString &address, QQuickItem *parent) : ContentImage(parent)
{
    if (address.startsWith("http://", Qt::CaseInsensitive)
        || address.startsWith("https://", Qt::CaseInsensitive))
        fetch(address);
    else
        setSource(address.startsWith('/') ? QUrl::fromLocalFile(address) : QUrl(address));
}

void ImageHeaderImage::fetch(const QString &address)
{
    if (!_download.emplace().isValid())
        return;
    const QString file = _download->filePath("picture");
    Http::send({.url = address, .targetFile = file}, this, [this, file](const HttpReply &reply) {
        if (reply.ok())
            setSource(QUrl::fromLocalFile(file));
    });
}
