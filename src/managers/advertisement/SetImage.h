#pragma once

#include "components/ContentImage.h"

/// One advertisement: its picture, which it fetches itself, and where a tap on it leads.
class SetImage : public ContentImage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The advertisement manager makes them.")
public:
    static constexpr auto LINK_TYPE_NONE = "none";
    static constexpr auto LINK_TYPE_INTERNAL = "internal";
    static constexpr auto LINK_TYPE_EXTERNAL = "external";
    static constexpr int MAX_RETRY_ATTEMPTS = 3;

    /// A picture name on the content server, or a file on the device.
    enum class SourceMode { External, Internal };

    explicit SetImage(QQuickItem *parent = nullptr);

    /// Starts the load; "-1" loads nothing. Set `sourceMode` first.
    void setImageSource(const QString &imageSource);

    QString link_type = LINK_TYPE_NONE;
    /// A web address, or the name of a section.
    QString link;
    int news_item_id = -1;
    int position = 1;
    SourceMode sourceMode = SourceMode::External;

signals:
    /// Only for a picture from the server.
    void setImageLoaded();
    void setImageError();

private:
    void fetch();
    void check(const QByteArray &picture);

    QString _downloadUrl;
    int _attempts = 0;
};
