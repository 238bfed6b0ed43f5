import QtQuick
import QtQuick.Templates as T
import Quillmere

Rectangle {
    id: root

    required property T.AbstractButton hostComponent

    implicitWidth: Math.max(ApplicationInterfaceConstants.TabBarLiteButtonWidth, row.width + Theme.dp(32))
    implicitHeight: Theme.dp(38)
    radius: ApplicationInterfaceConstants.TabBarLiteButtonRadius
    color: hostComponent.checked ? "white" : "transparent"
    border { width: Theme.hairline; color: root.hostComponent.checked ? Theme.lightGreen : "transparent" }
    opacity: hostComponent.enabled || hostComponent.checked ? 1 : 0.5

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.dp(8)

        Image { source: root.hostComponent.icon.source }

        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            color: root.hostComponent.checked ? Theme.selectedGreen : Theme.text
            text: root.hostComponent.text
        }
    }
}
