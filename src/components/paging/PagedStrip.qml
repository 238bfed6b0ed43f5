import QtQuick
import Quillmere

PagedStripBase {
    id: root

    default property alias pages: scroller.flickableData
    // How far below the pages a swipe may start: the owner's controls lie there, on `flickable`.
    property real bottomReach: 0

    flickable: scroller

    children: Flickable {
        id: scroller

        anchors { fill: parent; bottomMargin: -root.bottomReach }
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
