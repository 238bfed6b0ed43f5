#pragma once

/// The tabs of the main screen, for the code below `views/` that links to one.
struct MainTabs {
    static constexpr int TABBARINDEX_HOME = 0;
    static constexpr int TABBARINDEX_MAP = 1;
    static constexpr int TABBARINDEX_EATDRINK = 2;
    static constexpr int TABBARINDEX_TIME = 3;
    static constexpr int TABBARINXED_ACTIVITIES = 4;
    static constexpr int TABBARINDEX_PARK = 5;
    static constexpr int TABBARINDEX_DISCOUNT = 6;
    static constexpr int TABBARINDEX_NEWS = 7;
    static constexpr int TABBARINDEX_SHOP = 8;

    virtual ~MainTabs() = default;

    /// The main tabbed screen while it is the application's active screen, else null.
    static MainTabs *active();

    /// Refused while a popup is open; the shop's tab opens the shop instead.
    virtual void navigateToIndex(int index) = 0;
};
