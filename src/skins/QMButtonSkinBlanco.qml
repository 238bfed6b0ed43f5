import QtQuick
import Quillmere

ButtonSkinBase {
    id: root

    ButtonSlices {
        anchors.fill: parent
        leftCap: "qm_button_left_blanco"
        middle: "qm_button_repeat_blanco"
        rightCap: "qm_button_right_blanco"
    }

    ContentImage {
        id: iconDisplay
        anchors { fill: parent; margins: Theme.dp(10) }
        source: root.hostComponent.icon.source
    }

    // A button whose picture is missing says what it is.
    QMLabel {
        anchors { fill: parent; margins: Theme.dp(10) }
        visible: iconDisplay.status === ContentImage.Null || iconDisplay.status === ContentImage.Error
        text: root.hostComponent.text
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.darkGreen
        font.weight: Theme.qmFontStrong
    }
}
