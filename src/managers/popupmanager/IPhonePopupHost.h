#pragma once

/// A screen with navigators of its own that keeps its action bar above a phone popup pushed onto one of
/// them. Such a popup comes without bars, and the host takes the guest back from it.
class IPhonePopupHost {
public:
    virtual ~IPhonePopupHost() = default;

    virtual void phonePopupPushed() = 0;
};
