#pragma once

#include "core/QM.h"

namespace ContainerOrientation {

inline constexpr auto LANDSCAPE = "landscape";
inline constexpr auto PORTRAIT = "portrait";

inline QString ofStage()
{
    return QM::isLandscape() ? LANDSCAPE : PORTRAIT;
}

} // namespace ContainerOrientation
