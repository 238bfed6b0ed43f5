#pragma once

#include <QString>

/// The content of one tab.
class ITabsContainerItem {
public:
    virtual ~ITabsContainerItem() = default;

    /// The text of its button, read when the tab is added.
    virtual QString label() const = 0;
    /// Called after a change of tabs has shown or hidden the item; the first tab starts without a call.
    virtual void onShow() = 0;
    virtual void onHide() = 0;
};
