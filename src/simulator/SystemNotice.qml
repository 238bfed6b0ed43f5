import QtQuick
import Quillmere

// A short notice of the simulated system.
Rectangle {
    id: root

    property alias text: label.text

    objectName: "systemNotice"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.dp(80) }
    width: label.width
    height: label.height
    radius: height / 2
    color: "#E6303030"

    QMLabel {
        id: label
        width: Math.min(implicitWidth, QM.appWidth - Theme.dp(32))
        padding: Theme.dp(10)
        leftPadding: Theme.dp(18)
        rightPadding: leftPadding
        color: "white"
    }
}
