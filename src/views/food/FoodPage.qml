pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The frame of a food screen: a scrolling column beside the side picture that tablets show.
Item {
    id: root

    default property alias content: column.content
    property url fillerImage
    // The header carousel at the top; while it is hidden, the text below it keeps a gap from the bar.
    property Item header
    // A header as wide as the column would fill a phone held sideways.
    readonly property real headerWidth: Math.min(column.width, Math.round(height * 1.6))

    Scroller {
        id: column
        objectName: "mainContainer"
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left; right: fillUpImageContainer.left }
        spacing: FoodViewConstants._contentGap
        topPadding: root.header && root.header.visible ? 0 : FoodViewConstants._contentGap
    }

    TabletOnlyContent {
        id: fillUpImageContainer
        objectName: "fillUpImageContainer"
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: active ? Math.round(parent.width * (QM.isLandscape ? 0.45 : 0.35)) : 0

        // A park without a side picture of its own gets one of the slides, not a blank side.
        AutoSizeAndZoomImageContainer {
            objectName: "fillUpImage"
            anchors.fill: parent
            imageSource: root.fillerImage
            fallbackClass: SlideShow.randomSlide()
        }
    }
}
