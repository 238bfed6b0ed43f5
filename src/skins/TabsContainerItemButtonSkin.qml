import QtQuick
import QtQuick.Templates as T
import Quillmere

// The active tab is outlined and opens into the content below it.
QMSkinBase {
    id: root

    required property T.AbstractButton hostComponent

    readonly property real line: Math.round(ApplicationInterfaceConstants.TabContainerBorderSize)

    implicitWidth: labelDisplay.implicitWidth + 2 * ApplicationInterfaceConstants.TabContainerTabHorizontalPadding
    implicitHeight: ApplicationInterfaceConstants.TabContainerTabHeight
    clip: true

    Rectangle {
        anchors { fill: parent; bottomMargin: -radius }
        visible: root.hostComponent.checked
        radius: Theme.dp(6)
        color: "white"
        border { width: root.line; color: Theme.tabBorder }
    }

    QMLabel {
        id: labelDisplay

        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - Theme.dp(8))
        text: root.hostComponent.text
        color: root.hostComponent.checked ? Theme.darkGreen : Theme.mutedText
        font.pixelSize: ApplicationInterfaceConstants.TabContainerTabFontSize
    }
}
