import QtQuick
import Quillmere

QMSkinBase {
    id: root

    required property View hostComponent

    readonly property bool hasNavigation: hostComponent.navigationContent !== null
    readonly property bool hasAction: hostComponent.actionContent !== null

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
        // A binding, so that leaving the fixed-width state follows the content again.
        width: implicitWidth
        height: parent.height
        content: root.hostComponent.navigationContent
    }

    Slot {
        id: actionGroup
        objectName: "actionGroup"
        x: parent.width - width - ApplicationInterfaceConstants.ActionBarContentPadding
        width: implicitWidth
        height: parent.height
        content: root.hostComponent.actionContent
    }

    Slot {
        id: titleGroup
        objectName: "titleGroup"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, titleDisplay.width)
        height: parent.height
        content: root.hostComponent.titleContent
    }

    QMLabel {
        id: titleDisplay
        objectName: "titleDisplay"
        anchors.centerIn: parent
        width: parent.width - 2 * (Math.max(navigationGroup.width, actionGroup.width) + Theme.dp(12))
        visible: root.hostComponent.titleContent === null
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: Theme.titleSize
        text: root.hostComponent.title
    }

    state: (root.hostComponent.titleContent !== null ? "titleContent" : "title")
           + (hasAction && hasNavigation ? "WithActionAndNavigation"
                                         : hasNavigation ? "WithNavigation" : hasAction ? "WithAction" : "")
    // The framework's eight states of an action bar; only the first changes the layout: with title,
    // navigation and action content, both side groups take one fixed column width.
    states: [
        State {
            name: "titleContentWithActionAndNavigation"
            PropertyChanges {
                navigationGroup.width: ApplicationInterfaceConstants.ActionBarTitleContentWithActionAndNavigation
                actionGroup.width: ApplicationInterfaceConstants.ActionBarTitleContentWithActionAndNavigation
            }
        },
        State { name: "titleContentWithNavigation" },
        State { name: "titleContentWithAction" },
        State { name: "titleContent" },
        State { name: "titleWithActionAndNavigation" },
        State { name: "titleWithNavigation" },
        State { name: "titleWithAction" },
        State { name: "title" }
    ]
}
