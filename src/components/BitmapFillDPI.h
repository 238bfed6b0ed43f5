#pragma once

#include <QQuickItem>
#include <QUrl>

/// Tiles its area with a picture that it is given in five density variants: one by one, or all by their name.
class BitmapFillDPI : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BitmapFillDPIBase)
    Q_PROPERTY(QString picture MEMBER _picture WRITE setPicture NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source160 MEMBER _source160 NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source240 MEMBER _source240 NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source320 MEMBER _source320 NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source480 MEMBER _source480 NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source640 MEMBER _source640 NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
public:
    using QQuickItem::QQuickItem;

    void setPicture(const QString &name);
    /// The variant of the device's class; for a missing 240 or 480 the next larger one.
    QUrl source() const;

signals:
    void sourceChanged();

private:
    static QUrl BitmapFillDPI::*entryOf(int dpi);

    QString _picture;
    QUrl _source160;
    QUrl _source240;
    QUrl _source320;
    QUrl _source480;
    QUrl _source640;
};
