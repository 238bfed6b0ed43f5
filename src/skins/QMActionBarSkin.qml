import QtQuick
import Quillmere

QMSkinBase {
    id: root

    required property View hostComponent

    // A phone held sideways has little height to spare.
    implicitHeight: QM.isPhone && QM.isLandscape
                    ? ApplicationInterfaceConstants.ActionbarHeight + Theme.dp(4)
                    : ApplicationInterfaceConstants.ActionBarMinHeight

    BitmapFillDPI { anchors.fill: parent; picture: "topbar/topbar_bg" }

    BitmapFillDPI {
        anchors.bottom: parent.bottom
        width: parent.width
        height: ApplicationInterfaceConstants.ActionBarBottomRepeatHeight
        picture: "topbar/topbar_bottom_repeat"
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.dp(2); color: Theme.lightGreen }

    Slot {
        id: navigationGroup
        objectName: "navigationGroup"
        x: ApplicationInterfaceConstants.ActionBarContentPadding
        height: parent.height
        content: root.hostComponent.navigationContent
    }

    Slot {
        id: actionGroup
        objectName: "actionGroup"
        x: parent.width - width - ApplicationInterfaceConstants.ActionBarContentPadding
        height: parent.height
        content: root.hostComponent.actionContent
    }

    QMLabel {
        id: titleDisplay
        objectName: "titleDisplay"
        anchors.centerIn: parent
        width: parent.width - 2 * (Math.max(navigationGroup.width, actionGroup.width) + Theme.dp(12))
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: Theme.titleSize
        text: root.hostComponent.title
    }
}
