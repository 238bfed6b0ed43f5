#pragma once

#include "platform/Sql.h"

#include <memory>

class Hotspot;

/// The answer to a hotspot request.
struct HotspotEvent {
    static constexpr auto CONTENT_LOADED = "hotspotContentLoaded";

    RequestId requestId = RequestId::None;
    /// Null when the table has no such row.
    std::shared_ptr<Hotspot> hotspot;
};
