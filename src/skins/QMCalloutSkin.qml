pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The drop-down of a callout button. It covers the app, so that a press beside the list closes it.
MouseArea {
    id: root

    required property CustomCalloutButton hostComponent

    readonly property rect button: hostComponent.sceneRect
    readonly property bool opensUpward: button.y > height / 2
    readonly property real margin: Theme.dp(6)
    readonly property real arrowSize: Theme.dp(12)

    anchors.fill: parent
    onPressed: hostComponent.closeDropDown()
    onWheel: wheel => wheel.accepted = true

    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.35 }

    Item {
        id: panel
        width: Math.min(ApplicationInterfaceConstants.CustomCalloutButtonSettingsListWidth + Theme.dp(50),
                        root.width - 2 * root.margin)
        height: Math.min(list.count * ApplicationInterfaceConstants.SimpleListIconHeight,
                         ApplicationInterfaceConstants.CustomCalloutButtonSettingsListMaxHeight) + 2 * root.margin
        x: Math.round(Math.max(root.margin, Math.min(arrow.x - width / 2, root.width - width - root.margin)))
        y: Math.round(root.opensUpward ? root.button.y - height - root.margin
                                       : root.button.y + root.button.height + root.margin)

        QMShadowBox { anchors.fill: parent }
        Rectangle { anchors.fill: parent; radius: ApplicationInterfaceConstants.PopupContainerRadius }

        ListView {
            id: list
            objectName: root.hostComponent.listName
            anchors { fill: parent; topMargin: root.margin; bottomMargin: root.margin }
            z: 1
            clip: true
            interactive: contentHeight > height + 1
            model: root.hostComponent.rows

            delegate: QMListSimpleIconRenderer {
                required property int index
                required property menuRow rowData

                objectName: rowData.name
                width: list.width
                text: rowData.label
                icon.source: rowData.icon
                onClicked: root.hostComponent.choose(index)
            }
        }
    }

    Rectangle {
        id: arrow
        x: root.button.x + (root.button.width - width) / 2
        y: panel.y + (root.opensUpward ? panel.height : 0) - height / 2
        width: root.arrowSize
        height: root.arrowSize
        rotation: 45
        antialiasing: true
    }
}
