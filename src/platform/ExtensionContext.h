#pragma once

#include <QObject>
#include <QVariant>

/// The line to the native half of an extension.
class ExtensionContext : public QObject {
    Q_OBJECT
public:
    static constexpr auto PdfViewerExtension = "nl.brenvolt.air.nativeExtensions.PDFViewerExtension";
    static constexpr auto VideoViewerExtension = "nl.brenvolt.air.nativeExtensions.VideoViewerExtension";
    /// The level of the status notice by which a viewer reports that it was closed.
    static constexpr auto ModalViewClosedLevel = "ModalViewClosed";

    virtual QVariant call(const QString &function, const QStringList &arguments) = 0;

signals:
    void status(const QString &code, const QString &level);
};
