import QtQuick
import Quillmere

ParkColumnScrollBase {
    id: root

    columnImage: columnImage
    scrollContainer: scrollContainer
    clip: true

    ScrollAndZoomContainer {
        id: scrollContainer
        objectName: "scrollContainer"
        // A picture narrower than the column cannot zoom, and stands in the middle.
        anchors {
            top: parent.top
            bottom: parent.bottom
            horizontalCenter: parent.horizontalCenter
            topMargin: root.padding
        }
        width: Math.min(root.width - 2 * root.padding, page.width * minZoom)
        maxZoom: 1

        // The texts zoom with the picture, and read at their usual size while the column is zoomed out.
        viewport: Column {
            id: page

            readonly property real textScale: 1 / scrollContainer.minZoom

            width: columnImage.status === ContentImage.Ready ? columnImage.implicitWidth
                                                              : root.width - 2 * root.padding
            bottomPadding: ApplicationInterfaceConstants.contentGap10 * textScale

            // This week's texts stand above the picture, where they are seen first.
            Rectangle {
                width: page.width
                height: texts.height
                color: Theme.paleGreen
                visible: root.promoText !== "" || root.secondaryPromoText !== ""

                Column {
                    id: texts

                    width: parent.width
                    bottomPadding: ApplicationInterfaceConstants.contentGap20 * page.textScale

                    PromoParagraph {
                        objectName: "promoText"
                        textScale: page.textScale
                        text: root.promoText
                    }

                    PromoParagraph {
                        objectName: "secondaryPromoText"
                        textScale: page.textScale
                        text: root.secondaryPromoText
                    }
                }
            }

            ContentImage {
                id: columnImage
                objectName: "columnImage"
                width: page.width
                height: implicitHeight
                zoomable: true
                source: root.imageSource
            }
        }
    }
}
