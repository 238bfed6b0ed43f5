import QtQuick
import Quillmere

// A text button of the simulated system.
TapButton {
    id: root

    property color color: Theme.darkGreen

    padding: Theme.dp(14)
    opacity: down ? 0.6 : 1

    contentItem: QMLabel {
        verticalAlignment: Text.AlignVCenter
        color: root.color
        font.weight: Theme.qmFontStrong
        text: root.text
    }
}
