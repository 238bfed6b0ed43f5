import QtQuick
import Quillmere

// The border of a text input, behind its text.
QMSkinBase {
    id: root

    required property Item hostComponent
    required property int fontSize
    required property real fieldHeight

    // In pixels at every density.
    readonly property int borderSize: 1
    readonly property int textOffset: 3
    readonly property real textInset: borderSize + textOffset + Theme.dp(6)

    anchors.fill: parent
    implicitWidth: 50
    implicitHeight: Math.max(30, fieldHeight)

    Rectangle {
        anchors.fill: parent
        radius: Theme.dp(4)
        color: "white"
        border { width: root.borderSize; color: root.hostComponent.activeFocus ? Theme.darkGreen : "#B5B8B2" }
    }
}
