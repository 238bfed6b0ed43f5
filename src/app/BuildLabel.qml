import QtQuick
import Quillmere

// Marks a build that is not for guests.
QMLabel {
    objectName: "buildLabel"
    anchors { right: parent.right; bottom: parent.bottom; margins: 5 }
    width: Theme.dp(150)
    height: Theme.dp(10)
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignBottom
    // The text sits in the band below the tab bar's labels, clear of them.
    bottomPadding: -Theme.dp(5)
    elide: Text.ElideNone
    opacity: 0.6
    font.pixelSize: Theme.dp(6)
}
