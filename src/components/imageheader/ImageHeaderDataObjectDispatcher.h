#pragma once

#include "components/imageheader/ImageHeaderDataObject.h"
#include "platform/Properties.h"

/// The base of a record that names header pictures and has signals of its own.
class ImageHeaderDataObjectDispatcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString headerImages READ headerImages WRITE setHeaderImages NOTIFY headerImagesChanged)
    Q_PROPERTY(QStringList headerImagesList READ headerImagesList NOTIFY headerImagesChanged)
public:
    using QObject::QObject;

    QString headerImages() const { return _record.headerImages; }
    void setHeaderImages(const QString &names)
    {
        setAndNotify(this, _record.headerImages, names,
                     &ImageHeaderDataObjectDispatcher::headerImagesChanged);
    }
    QStringList headerImagesList() const { return _record.headerImagesList(); }

signals:
    void headerImagesChanged();

private:
    ImageHeaderDataObject _record;
};
