/*
 * Turns the named calls of the viewer extension into full-screen viewers on the simulated device.
 * The calls for texts and orientation only store settings; the next successful `open` hands them
 * to the screen it presents. Calls that open something check the address first and answer false
 * when nothing was opened.
 */
#include "simulator/viewer/ViewerExtension.h"

#include "platform/LocalizedStrings.h"
#include "platform/WebAddress.h"
#include "simulator/SimulatedDevice.h"

#include <QFileInfo>

using Kind = ViewerScreen::Kind;

// The video viewer is never given texts, so it speaks the app's language by itself.
ViewerExtension::ViewerExtension(SimulatedDevice &device)
    : _device(device), _texts{.closeButton = localized("PDF_VIEWER_CLOSE_BUTTON"),
                              .ok = localized("CONFIRM_OK"),
                              .generalError = localized("PDF_VIEWER_GENERAL_ERROR")}
{
}

// A missing argument reads as an empty string, and a name that matches nothing ends in false.
QVariant ViewerExtension::call(const QString &function, const QStringList &arguments)
{
    if (function == "setWebViewerLocalizationStrings")
        return setTexts(arguments);
    if (function == "setEnabledOrientations")
        return setOrientations(arguments.value(0));

    const QString address = arguments.value(0);
    const QString title = arguments.value(1);
    if (function == "openLocalPDFWithURL") {
        const QUrl file = QUrl::fromUserInput(address, {}, QUrl::AssumeLocalFile);
        // A web address has no local path, so `isFile` fails for it and nothing opens.
        return QFileInfo(file.toLocalFile()).isFile() && open(Kind::Pdf, file.toString(), title);
    }

    const QHash<QString, Kind> remoteKinds{
        {"openFileWithURL", Kind::WebPage}, {"openPDFWithURL", Kind::Pdf}, {"openVideoWithURL", Kind::Video}};
    // `contains` has to come first: for an unknown name the hash would give the default Kind,
    // which is WebPage.
    return remoteKinds.contains(function) && isWebAddress(address)
           && open(remoteKinds[function], address, title);
}

bool ViewerExtension::open(Kind kind, const QString &address, const QString &title)
{
    // Tested before the address is noted, so a refused call leaves no trace.
    if (_device.isStageCovered())
        return false;
    _device.noteOpened(address);

    // The variant holds a copy of the texts; a later `setTexts` counts from the next viewer on.
    SystemOverlay *screen = _device.present("ViewerScreen", {{"kind", QVariant::fromValue(kind)},
                                                             {"address", QUrl(address)},
                                                             {"title", title},
                                                             {"texts", QVariant::fromValue(_texts)}});
    _device.runAsActivity(*screen, _lock);
    if (!_device.model().isAndroid())
        connect(screen, &SystemOverlay::closed, this, [this] { emit status({}, ModalViewClosedLevel); });
    return true;
}

bool ViewerExtension::setOrientations(const QString &orientations)
{
    // An unknown word answers false and keeps the lock set before.
    if (orientations == "both")
        _lock.reset();
    else if (orientations == "portrait")
        _lock = Qt::PortraitOrientation;
    else if (orientations == "landscape")
        _lock = Qt::LandscapeOrientation;
    else
        return false;
    return true;
}

bool ViewerExtension::setTexts(const QStringList &texts)
{
    constexpr int TextCount = 8;
    if (texts.size() != TextCount)
        return false;
    // Filled by position, in the order in which ViewerTexts declares its fields. All are strings,
    // so a changed order there would still compile but mix up the texts.
    _texts = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]};
    return true;
}
