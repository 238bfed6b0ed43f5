#pragma once

#include "platform/Sql.h"

#include <optional>

/// The text that a park column shows this week, or none.
struct PromoEvent {
    static constexpr auto PROMO_TEXT_LOADED = "promoTextLoaded";

    RequestId requestId = RequestId::None;
    /// -1, and no type or text, when no week from now on has a text of the asked type.
    int promoId = -1;
    std::optional<QString> textType;
    std::optional<QString> text;
};
