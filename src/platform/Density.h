#pragma once

#include <QtGlobal>

#include <array>

/// A density class: how much larger than designed everything is drawn, and which pictures fit that.
struct Density {
    int dpi;
    int lowestDeviceDpi;
    qreal scaleFactor;
    const char *qualifier;
    /// What the name of a picture's variant has before and after the picture's own name.
    const char *pictureFolder;
    const char *pictureSuffix;

    static const Density &forDpi(int deviceDpi);
    static const Density &current();
};

inline constexpr std::array<Density, 5> DensityClasses{{
    {160, 0, 1, "mdpi", "", ""},
    {240, 200, 1.5, "hdpi", "hdpi/", ""},
    {320, 280, 2, "xhdpi", "", "_HD"},
    {480, 400, 3, "xxhdpi", "xxhdpi/", ""},
    {640, 560, 4, "xxxhdpi", "xxxhdpi/", ""},
}};

/// A design size in pixels.
inline qreal dp(qreal designSize)
{
    return designSize * Density::current().scaleFactor;
}
