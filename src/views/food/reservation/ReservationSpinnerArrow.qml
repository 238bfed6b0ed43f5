import QtQuick
import Quillmere

// One of a spinner's two buttons. It leaves the focus to the spinner.
TapButton {
    id: root

    property bool possible: true

    width: height
    focusPolicy: Qt.NoFocus

    contentItem: Rectangle {
        radius: Theme.dp(4)
        color: root.pressed ? Theme.selectedGreen : Theme.darkGreen
        opacity: root.possible ? 1 : 0.35

        QMLabel { anchors.centerIn: parent; text: root.text; color: "white"; font.pixelSize: Theme.titleSize }
    }
}
