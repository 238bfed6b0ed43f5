import QtQuick
import Quillmere

// The button of one tab in a tab bar.
TapButton {
    // Null for a moment when the screen ends: a repeater's items outlive their siblings.
    required property CustomViewNavigator tab

    visible: tab !== null && tab.tabButtonVisible
    text: tab ? tab.label : ""
    icon.source: tab ? Pictures.image(checked ? tab.activeIcon : tab.inactiveIcon) : ""
    Accessible.role: Accessible.PageTab
}
