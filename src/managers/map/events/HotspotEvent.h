#pragma once

#include "platform/Sql.h"

#include <memory>

class Hotspot;

/// The answer to a hotspot request, and later the coming times of the hotspot it made.
struct HotspotEvent {
    static constexpr auto CONTENT_LOADED = "hotspotContentLoaded";
    static constexpr auto EXTRA_CONTENT_LOADED = "extraContentLoaded";

    RequestId requestId = RequestId::None;
    /// Null when the table has no such row. With extra content, its times and prices are in.
    std::shared_ptr<Hotspot> hotspot;
};
