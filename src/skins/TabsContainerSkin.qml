pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

QMSkinBase {
    id: root

    // Null for a moment when the container ends.
    required property TabsContainer hostComponent
    property alias contentArea: slot.content

    readonly property real tabHeight: ApplicationInterfaceConstants.TabContainerTabHeight

    anchors.fill: parent
    // Behind whatever else is put into the container.
    z: -1

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: tabRow.bottom }
        height: Math.round(ApplicationInterfaceConstants.TabContainerBorderSize)
        color: Theme.tabBorder
    }

    Row {
        id: tabRow

        x: ApplicationInterfaceConstants.TabContaierFirstTabLeftOffset
        y: ApplicationInterfaceConstants.contentGap10
        height: root.tabHeight

        Repeater {
            model: root.hostComponent ? root.hostComponent.labels : []

            TabsContainerItemButton {
                required property int index
                required property string modelData

                objectName: "tabButton" + index
                text: modelData
                isActive: root.hostComponent !== null && root.hostComponent.activeIndex === index
                onClicked: root.hostComponent.activeIndex = index
            }
        }
    }

    Slot {
        id: slot

        anchors {
            fill: parent
            topMargin: root.tabHeight + ApplicationInterfaceConstants.TabContainerContentContainerTopOffset
                       + ApplicationInterfaceConstants.contentGap20
            leftMargin: ApplicationInterfaceConstants.contentPaddingLeftRightExtra
            rightMargin: ApplicationInterfaceConstants.contentPaddingLeftRightExtra
        }
    }
}
