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
}
