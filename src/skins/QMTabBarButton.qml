import QtQuick
import QtQuick.Templates as T
import Quillmere

Item {
    id: root

    required property T.AbstractButton hostComponent
    // The label stands beside the icon instead of below it.
    property bool compact: false

    implicitWidth: Math.max(ApplicationInterfaceConstants.TabBarButtonMinWidth, label.implicitWidth + Theme.dp(6))
    opacity: hostComponent.enabled || hostComponent.checked ? 1 : 0.5

    Grid {
        anchors.centerIn: parent
        // Upright, the label sits a little high, to leave the corner below it to the build label.
        anchors.verticalCenterOffset: root.compact ? 0 : -Theme.dp(3)
        columns: root.compact ? 2 : 1
        columnSpacing: Theme.dp(6)
        rowSpacing: Theme.dp(2)
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Image {
            id: iconElement
            source: root.hostComponent.icon.source
        }

        QMLabel {
            id: label
            color: root.hostComponent.checked ? Theme.selectedGreen : Theme.mutedText
            font.pixelSize: QM.isPhone ? Theme.captionSize : Theme.smallSize
            text: root.hostComponent.text
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.dp(36)
        height: Theme.dp(2)
        visible: root.hostComponent.checked
        color: Theme.selectedGreen
    }
}
