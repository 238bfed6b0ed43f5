import QtQuick
import Quillmere

PopupContentForPhoneViewBase {
    id: root

    property bool hideActionBar: false
    property bool hideTabBar: false
    property real contentHorizontalPadding: 0
    property real contentVerticalPadding: 0

    title: "Quillmere"
    actionBarButtonMode: QMBaseView.ActionBarButtonModeBack
    actionBarVisible: !hideActionBar
    tabBarVisible: !hideTabBar

    Slot {
        id: popupContentGroup
        objectName: "popupContentGroup"
        anchors {
            fill: parent
            leftMargin: root.contentHorizontalPadding
            rightMargin: root.contentHorizontalPadding
            topMargin: root.contentVerticalPadding
        }
        content: root.contentElement
    }
}
