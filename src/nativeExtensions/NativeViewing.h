#pragma once

#include "nativeExtensions/NativePDFViewer.h"

/// Shows one web page or PDF at a time in the native viewer, from setting it up to noticing its end.
class NativeViewing : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isOpen() const { return _viewer != nullptr; }

    /// Each answers false when the viewer refuses the address, and while a viewing is open.
    /// With a `closeMessage` the viewer asks it before it closes.
    bool openWebPage(const QString &url, const QString &title, const QString &closeMessage = {});
    bool openPdf(const QString &url, const QString &title);

signals:
    /// The guest has left the viewer.
    void closed();

private:
    using Opener = bool (NativePDFViewer::*)(const QString &, const QString &);

    bool open(Opener opener, const QString &url, const QString &title, const WebViewerStrings &strings,
              const QString &orientations);
    void end();

    std::unique_ptr<NativePDFViewer> _viewer;
};
