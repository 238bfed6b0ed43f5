pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmere

QMTabBarSkinBase {
    id: root

    required property TabbedViewNavigator hostComponent

    // A phone held sideways has little height to spare.
    readonly property bool compact: QM.isPhone && QM.isLandscape
    // Equal shares keep the buttons evenly spaced whatever the length of their labels.
    readonly property real buttonShare: 1

    implicitHeight: compact ? Theme.dp(40) : ApplicationInterfaceConstants.TabBarMinHeight + Theme.dp(6)
    opacity: enabled ? 1 : 0.5

    BitmapFillDPI { anchors.fill: parent; picture: "tabbar/tabbar_bg" }

    RowLayout {
        id: dataGroup
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.dp(840))
        height: parent.height
        spacing: 0

        Repeater {
            model: root.hostComponent.tabs

            CustomButtonBarButton {
                id: tabButton

                required property int index
                required property CustomViewNavigator modelData

                objectName: "tab" + index
                Layout.fillWidth: true
                Layout.preferredWidth: root.buttonShare
                Layout.fillHeight: true
                tab: modelData
                checked: root.hostComponent.selectedIndex === index
                contentItem: QMTabBarButton { hostComponent: tabButton; compact: root.compact }
                onClicked: root.hostComponent.tapTab(index)
            }
        }

        CustomCalloutButton {
            id: callout_morebutton
            objectName: "callout_morebutton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: root.buttonShare
            implicitWidth: moreButton.implicitWidth
            listName: "moreList"
            rows: root.moreRows
            onChosen: index => root.handleSettingSelected(index, root.hostComponent)

            TapButton {
                id: moreButton
                anchors.fill: parent
                text: qsTrId("MORE_INFO_MENU_LABEL")
                icon.source: Pictures.image("tabbar/icon_more")
                contentItem: QMTabBarButton { hostComponent: moreButton; compact: root.compact }
                onClicked: callout_morebutton.openDropDown()
            }
        }
    }
}
