import QtQuick
import Quillmere

// A dialog of the simulated system: a message above a row of `SystemButton`s.
MouseArea {
    id: root

    property alias message: messageLabel.text
    default property alias buttons: buttonRow.data

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(Theme.dp(320), root.width - Theme.dp(40))
        height: messageLabel.height + buttonRow.height + Theme.dp(6)
        radius: Theme.dp(12)

        Paragraph {
            id: messageLabel
            padding: Theme.dp(22)
            bottomPadding: Theme.dp(10)
            maximumLineCount: 10
        }

        Row {
            id: buttonRow
            anchors { top: messageLabel.bottom; right: parent.right; rightMargin: Theme.dp(8) }
        }
    }
}
