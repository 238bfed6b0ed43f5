import QtQuick
import Quillmere

// What the reservation tabs show until they are drawn.
QMLabel {
    objectName: "loadingText"
    anchors.centerIn: parent
    // Behind the tabs, which it makes way for.
    z: -2
    color: Theme.darkGreen
    font.pixelSize: Theme.titleSize
    text: qsTrId("LOADING_TEXT")
}
