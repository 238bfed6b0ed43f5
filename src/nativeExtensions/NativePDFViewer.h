#pragma once

#include "nativeExtensions/NativeBridge.h"

namespace NativeDeviceOrientations {
inline constexpr auto OrientationBoth = "both";
inline constexpr auto OrientationPortrait = "portrait";
inline constexpr auto OrientationLandscape = "landscape";
} // namespace NativeDeviceOrientations

/// The texts that the viewer shows; those it will not need may stay empty.
struct WebViewerStrings {
    QString closeButtonLabel;
    QString closeMessage;
    QString localizedYesLabel;
    QString localizedNoLabel;
    QString localizedOkLabel;
    QString generalErrorMessage;
    QString pdfLoadingText;
    QString pdfErrorMessage;
};

/// The bridge to the full-screen viewer of PDFs and web pages. Screens use it through `NativeViewing`. An
/// address from the web is refused unless `ContentLinks` lets it leave.
class NativePDFViewer : public NativeBridge {
    Q_OBJECT
public:
    NativePDFViewer();

    bool openLocalPDFWithURL(const QString &file, const QString &fileTitle);
    bool openPDFWithURL(const QString &url, const QString &fileTitle);
    /// Opens a web page.
    bool openFileWithURL(const QString &url, const QString &fileTitle);
    /// One of `NativeDeviceOrientations`.
    bool setEnabledOrientations(const QString &orientation);
    bool setWebViewerLocalizationStrings(const WebViewerStrings &strings);
};
