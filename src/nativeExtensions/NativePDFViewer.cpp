/*
 * Forwards each request by function name to the native PDF viewer. The methods that open something
 * go through `show`, the two that set something up through `call`.
 */
#include "nativeExtensions/NativePDFViewer.h"

#include "platform/ContentLinks.h"

NativePDFViewer::NativePDFViewer()
    : NativeBridge(ExtensionContext::PdfViewerExtension,
                   "NativePDFViewer - WARN: The native PDF viewer is only supported for iOS and Android "
                   "devices. Ignoring call.")
{
}

bool NativePDFViewer::openLocalPDFWithURL(const QString &file, const QString &fileTitle)
{
    return show("openLocalPDFWithURL", {file, fileTitle});
}

bool NativePDFViewer::openPDFWithURL(const QString &url, const QString &fileTitle)
{
    // The address is tested first, so a refused one never reaches `show` and the caller just gets
    // false.
    return ContentLinks::mayLeave(url) && show("openPDFWithURL", {url, fileTitle});
}

bool NativePDFViewer::openFileWithURL(const QString &url, const QString &fileTitle)
{
    return ContentLinks::mayLeave(url) && show("openFileWithURL", {url, fileTitle});
}

bool NativePDFViewer::setEnabledOrientations(const QString &orientation)
{
    return call("setEnabledOrientations", {orientation});
}

bool NativePDFViewer::setWebViewerLocalizationStrings(const WebViewerStrings &strings)
{
    // The list carries no names, so a text is known only by its position: reordering it would put
    // texts in the wrong places.
    return call("setWebViewerLocalizationStrings",
                {strings.closeButtonLabel, strings.closeMessage, strings.localizedYesLabel,
                 strings.localizedNoLabel, strings.localizedOkLabel, strings.generalErrorMessage,
                 strings.pdfLoadingText, strings.pdfErrorMessage});
}
