/*
 * Keeps one URL per density class and offers the one that suits the device, so that a single
 * picture name or five separate URLs serve equally well.
 */
#include "components/BitmapFillDPI.h"

#include "utils/ScreenUtils.h"
#include "utils/graphics/Pictures.h"

void BitmapFillDPI::setPicture(const QString &name)
{
    _picture = name;
    for (const Density &density : DensityClasses)
        this->*entryOf(density.dpi) = Pictures::variant(name, density);
    emit sourceChanged();
}

QUrl BitmapFillDPI::source() const
{
    const int dpi = ScreenUtils::calculateDPI();
    const QUrl &own = this->*entryOf(dpi);
    const bool hasStandIn = dpi == 240 || dpi == 480;
    return own.isEmpty() && hasStandIn ? this->*entryOf(ScreenUtils::getNearestDPI(dpi)) : own;
}

// Returns a pointer to a member, so one lookup serves reading and writing. Any density not listed
// lands on the 320 entry.
QUrl BitmapFillDPI::*BitmapFillDPI::entryOf(int dpi)
{
    switch (dpi) {
    case 160:
        return &BitmapFillDPI::_source160;
    case 240:
        return &BitmapFillDPI::_source240;
    case 480:
        return &BitmapFillDPI::_source480;
    case 640:
        return &BitmapFillDPI::_source640;
    default:
        return &BitmapFillDPI::_source320;
    }
}
