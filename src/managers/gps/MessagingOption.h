#pragma once

/// How push messages reach the device; stored as a number.
enum MessagingOption {
    /// For the park where the device is, decided by its position.
    MESSAGING_STATUS_ONPARK = 1,
    /// For the park that is open in the app; the default.
    MESSAGING_STATUS_ALWAYS = 2,
    MESSAGING_STATUS_NEVER = 3,
    /// For the test park.
    MESSAGING_STATUS_TEST = 4,
};
