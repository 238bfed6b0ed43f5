pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The tips band: a white band over a frame or a picture, the pages of tips, and an arrow at each end.
TipSliderBase {
    id: root

    property url backgroundImage
    readonly property real arrowWidth: ApplicationInterfaceConstants.TipNavigatorWidth
    readonly property real inset: ApplicationInterfaceConstants.TipNavigatorTextContainerSpacing
    readonly property real bandWidth: Math.max(0, width - 2 * arrowWidth)

    // The frame shows unless there is a picture to show.
    Rectangle {
        anchors.fill: parent
        visible: background.status !== ContentImage.Ready
        color: Qt.rgba(1, 1, 1, 0.5)
        border { width: 1; color: "#CCCCCC" }
    }

    ContentImage {
        id: background
        anchors.fill: parent
        fit: ContentImage.Cover
        source: root.backgroundImage
    }

    Rectangle {
        y: root.inset
        width: parent.width
        height: parent.height - 2 * root.inset
        color: Qt.rgba(1, 1, 1, 0.75)
    }

    Flickable {
        id: pages
        x: root.arrowWidth
        y: root.inset
        width: root.bandWidth
        height: parent.height - 2 * root.inset
        contentWidth: row.width
        interactive: false
        clip: true
        contentX: root.currentPage * width

        Behavior on contentX {
            NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
        }

        Row {
            id: row

            Repeater {
                model: root.tips

                Text {
                    required property string modelData

                    width: pages.width
                    height: pages.height
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    fontSizeMode: Text.VerticalFit
                    minimumPixelSize: Theme.dp(9)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "#1F7923"
                    font { pixelSize: ApplicationInterfaceConstants.TipNavigatorFontSize * root.scaleRatio; weight: Theme.qmFontRegular }
                }
            }
        }
    }

    Repeater {
        model: ["left", "right"]

        TapButton {
            id: arrow

            required property string modelData
            readonly property bool isLeft: modelData === "left"

            objectName: modelData
            x: isLeft ? 0 : root.width - root.arrowWidth
            width: root.arrowWidth
            height: root.height
            visible: isLeft ? root.leftArrowVisible : root.rightArrowVisible
            Accessible.name: qsTrId(isLeft ? "FOOD_TIP_PREVIOUS" : "FOOD_TIP_NEXT")
            onReleased: root.navigate(modelData)

            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    source: TipSliderGraphics.navigationArrow
                    mirror: !arrow.isLeft
                }
            }
        }
    }

    Image {
        objectName: "breakOutImage"
        x: root.breakOutPlace.x
        y: root.breakOutPlace.y
        source: TipSliderGraphics.breakOutImage
    }
}
