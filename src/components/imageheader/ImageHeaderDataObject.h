#pragma once

#include <QObject>
#include <QStringList>

/// The base of a record that names header pictures.
struct ImageHeaderDataObject {
    Q_GADGET
    Q_PROPERTY(QString headerImages MEMBER headerImages)
    Q_PROPERTY(QStringList headerImagesList READ headerImagesList)
public:
    /// Nothing is trimmed or dropped: the empty text gives one empty entry.
    QStringList headerImagesList() const { return headerImages.split(','); }

    bool operator==(const ImageHeaderDataObject &) const = default;

    /// Separated by commas.
    QString headerImages;
};
