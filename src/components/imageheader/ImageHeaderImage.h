#pragma once

#include "components/ContentImage.h"

#include <QTemporaryDir>

#include <optional>

/// One picture of a carousel. One that cannot be fetched or read stays empty without a word.
class ImageHeaderImage : public ContentImage {
    Q_OBJECT
public:
    /// `address` is a file's path or URL, or a web address.
    ImageHeaderImage(const QString &address, QQuickItem *parent);

    bool valid() const { return status() == Status::Ready; }

private:
    void fetch(const QString &address);

    /// Holds a fetched picture, which is decoded again when the item grows.
    std::optional<QTemporaryDir> _download;
};
