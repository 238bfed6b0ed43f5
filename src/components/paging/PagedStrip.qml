import QtQuick
import Quillmere

PagedStripBase {
    id: root

    default property alias pages: scroller.flickableData

    flickable: scroller

    children: Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: root.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // The strip itself takes over at the release.
        maximumFlickVelocity: 0
        interactive: !root.sliding && contentWidth > width
        clip: true
        onContentXChanged: root.follow(contentX)
        onMovementEnded: root.settle()
    }
}
