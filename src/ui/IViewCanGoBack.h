#pragma once

/// Declared by the screens that take part in the device's Back key.
class IViewCanGoBack {
public:
    virtual ~IViewCanGoBack() = default;

    /// Goes at most one step back and says whether it did; otherwise the next screen is asked.
    virtual bool goBackWhenPossible() = 0;
};
