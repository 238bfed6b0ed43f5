/*
 * Sets up a native viewer, opens an address in it and reports when the guest is back. openWebPage
 * and openPdf choose the texts, orientation and opener, and share open() for the rest. A viewer
 * held in _viewer means that a viewing is open; end() drops it and emits closed().
 */
#include "nativeExtensions/NativeViewing.h"

#include "core/QM.h"
#include "platform/LocalizedStrings.h"

using namespace NativeDeviceOrientations;

namespace {

WebViewerStrings commonStrings()
{
    return {.closeButtonLabel = localized("PDF_VIEWER_CLOSE_BUTTON"),
            .localizedOkLabel = localized("CONFIRM_OK"),
            .generalErrorMessage = localized("PDF_VIEWER_GENERAL_ERROR")};
}

} // namespace

bool NativeViewing::openWebPage(const QString &url, const QString &title, const QString &closeMessage)
{
    WebViewerStrings strings = commonStrings();
    strings.closeMessage = closeMessage;
    strings.localizedYesLabel = localized("CONFIRM_ACCEPT");
    strings.localizedNoLabel = localized("CONFIRM_CANCEL");
    return open(&NativePDFViewer::openFileWithURL, url, title, strings,
                QM::isPhone() ? OrientationPortrait : OrientationLandscape);
}

bool NativeViewing::openPdf(const QString &url, const QString &title)
{
    WebViewerStrings strings = commonStrings();
    strings.pdfLoadingText = localized("LOADING_TEXT");
    strings.pdfErrorMessage = localized("PDF_VIEWER_NO_PDF_HANDLER");
    return open(&NativePDFViewer::openPDFWithURL, url, title, strings, OrientationBoth);
}

bool NativeViewing::open(Opener opener, const QString &url, const QString &title,
                         const WebViewerStrings &strings, const QString &orientations)
{
    if (isOpen())
        return false;

    auto viewer = std::make_unique<NativePDFViewer>();
    viewer->setWebViewerLocalizationStrings(strings);
    viewer->setEnabledOrientations(orientations);

    // On iOS the app stays active behind the viewer, so the viewer itself must report its end;
    // elsewhere the app's next activation tells it.
    if (NativeBridge::isIOSCall())
        connect(viewer.get(), &NativeBridge::ModalViewClosed, this, &NativeViewing::end);
    else
        connect(&QM::getMain(), &QM::activate, viewer.get(), [this] { end(); });

    // After a refusal _viewer stays empty, and the local viewer goes together with its
    // connections.
    if (std::invoke(opener, *viewer, url, title))
        _viewer = std::move(viewer);
    return isOpen();
}

void NativeViewing::end()
{
    // Emptied before the signal, so a handler of closed() can open the next viewing.
    _viewer.reset();
    emit closed();
}
