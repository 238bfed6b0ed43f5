pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The tab bar of a tabbed navigator inside a section. Its buttons are named subTab0, subTab1 and so on.
QMSkinBase {
    id: root

    required property TabbedViewNavigator hostComponent

    implicitHeight: ApplicationInterfaceConstants.TabBarLiteMinHeight
    opacity: enabled ? 1 : 0.5

    BitmapFillDPI { anchors.fill: parent; picture: "tabbar/tabbar_food_bg" }

    Row {
        id: dataGroup
        anchors.centerIn: parent
        spacing: ApplicationInterfaceConstants.contentGap10

        Repeater {
            model: root.hostComponent.tabs

            CustomButtonBarButton {
                id: tabButton

                required property int index
                required property CustomViewNavigator modelData

                objectName: "subTab" + index
                tab: modelData
                checked: root.hostComponent.selectedIndex === index
                contentItem: QMTabBarButtonLite { hostComponent: tabButton }
                onClicked: root.hostComponent.tapTab(index)
            }
        }
    }
}
