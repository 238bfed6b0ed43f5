/*
 * Opens a video in the native player through the shared bridge.
 */
#pragma once

#include "nativeExtensions/NativeBridge.h"
#include "platform/ContentLinks.h"

/// The bridge to the full-screen video player.
class NativeVideoViewer : public NativeBridge {
    Q_OBJECT
public:
    NativeVideoViewer()
        : NativeBridge(ExtensionContext::VideoViewerExtension,
                       "NativeVideoViewer - WARN: The native video viewer is only supported for iOS and "
                       "Android devices. Ignoring call.")
    {
    }

    bool openVideoWithURL(const QString &file, const QString &fileTitle)
    {
        // Despite its name, `file` has to pass the same test as a web address, or false is
        // returned without a call.
        return ContentLinks::mayLeave(file) && show("openVideoWithURL", {file, fileTitle});
    }
};
