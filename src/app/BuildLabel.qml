import QtQuick
import Quillmere

// Marks a build that is not for guests, in the corner above every screen and popup. Its small text stands on
// the label's foot, its tail below it, so that it stays clear of the last tab's caption.
QMLabel {
    id: label
    objectName: "buildLabel"
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 5; bottomMargin: 5 }
    width: Theme.dp(150)
    height: Theme.dp(10)
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignBottom
    bottomPadding: -metrics.descent
    elide: Text.ElideNone
    opacity: 0.6
    font.pixelSize: Theme.dp(6)

    FontMetrics { id: metrics; font: label.font }
}
