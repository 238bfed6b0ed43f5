import QtQuick
import Quillmere

// Marks a build that is not for guests. It sits low enough in the corner to stay clear of the tab labels.
QMLabel {
    objectName: "buildLabel"
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.dp(3) }
    width: Theme.dp(150)
    height: Theme.dp(6)
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignBottom
    elide: Text.ElideNone
    opacity: 0.6
    font.pixelSize: Theme.dp(6)
    lineHeightMode: Text.FixedHeight
    lineHeight: height
}
