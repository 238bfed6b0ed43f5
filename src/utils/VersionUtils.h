#pragma once

#include "core/QM.h"
#include "core/QMConstants.h"
#include "utils/DeviceUtils.h"

namespace VersionUtils {

inline QString getLocalVersionNumber()
{
    return QM::getAppVersion();
}

/// The store page of the app that succeeds this one.
inline QString getAppstoreURLNew()
{
    return DeviceUtils::isApple() ? QMConstants::APPStoreIOSURLNew : QMConstants::APPStoreAndroidURLNew;
}

} // namespace VersionUtils
