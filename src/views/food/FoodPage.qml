pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The frame of a food screen: a scrolling column beside the side picture that tablets show.
Item {
    id: root

    default property alias content: column.content
    property url fillerImage
    // A header as wide as the column would fill a phone held sideways.
    readonly property real headerWidth: Math.min(column.width, Math.round(height * 1.6))

    Scroller {
        id: column
        objectName: "mainContainer"
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left; right: fillUpImageContainer.left }
        spacing: FoodViewConstants._contentGap
    }

    TabletOnlyContent {
        id: fillUpImageContainer
        objectName: "fillUpImageContainer"
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: active ? Math.round(parent.width * (QM.isLandscape ? 0.45 : 0.35)) : 0

        AutoSizeAndZoomImageContainer {
            objectName: "fillUpImage"
            anchors.fill: parent
            imageSource: root.fillerImage
        }
    }
}
