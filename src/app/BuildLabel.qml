import QtQuick
import Quillmere

// Marks a build that is not for guests.
QMLabel {
    objectName: "buildLabel"
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.dp(4); bottomMargin: Theme.dp(1) }
    width: Theme.dp(150)
    height: Theme.dp(10)
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignBottom
    elide: Text.ElideNone
    opacity: 0.6
    font.pixelSize: Theme.dp(7)
}
