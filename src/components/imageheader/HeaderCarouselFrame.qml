import QtQuick
import Quillmere

// The parts of a carousel: a white frame around the strip of pictures, and the page dots over it.
Rectangle {
    id: root

    required property int numPages
    required property real frameWidth
    property bool showDots: true
    readonly property alias strip: imageRoll
    /// What shows where the strip has no page.
    property alias backdrop: backdrop.data

    objectName: "borderbox"
    anchors.fill: parent
    color: frameWidth > 0 ? "white" : "transparent"
    border { width: frameWidth > 1 ? 1 : 0; color: "#CCCCCC" }

    Item {
        id: backdrop

        anchors.fill: imageRoll
    }

    PagedStrip {
        id: imageRoll

        objectName: "imageRoll"
        anchors { fill: parent; margins: root.frameWidth }
    }

    VerticalPageIndicatorBar {
        objectName: "indicator"
        anchors { left: imageRoll.left; right: imageRoll.right; bottom: imageRoll.bottom }
        visible: root.showDots && root.numPages > 1
        numPages: root.numPages
        activeIndex: imageRoll.leadingPage
    }
}
