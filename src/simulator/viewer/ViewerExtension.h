/*
 * Declares the extension that opens the viewers and keeps their texts and orientation lock from
 * one call to the next.
 */
#pragma once

#include "platform/ExtensionContext.h"
#include "simulator/viewer/ViewerScreen.h"

class SimulatedDevice;

/// The native half of the PDF, web and video viewers.
class ViewerExtension : public ExtensionContext {
    Q_OBJECT
public:
    explicit ViewerExtension(SimulatedDevice &device);

    QVariant call(const QString &function, const QStringList &arguments) override;

private:
    bool open(ViewerScreen::Kind kind, const QString &address, const QString &title);
    bool setOrientations(const QString &orientations);
    bool setTexts(const QStringList &texts);

    SimulatedDevice &_device;
    ViewerTexts _texts;
    // Empty at the start and after "both"; otherwise the single orientation passed along with each
    // viewer.
    std::optional<Qt::ScreenOrientation> _lock;
};
