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
        anchors {
            top: parent.top
            bottom: parent.bottom
            horizontalCenter: parent.horizontalCenter
            topMargin: root.padding
        }
        width: root.width - 2 * root.padding
        maxZoom: 1

        // The texts zoom with the picture, and read at their usual size while the column is zoomed out. They
        // take the column's width, whatever the picture's: a narrow picture would wrap them after a word or
        // two, more so the higher the density.
        viewport: Column {
            id: page

            readonly property real textScale: 1 / scrollContainer.minZoom

            width: scrollContainer.width * textScale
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

            // A picture narrower than the column cannot zoom, and stands in the middle.
            ContentImage {
                id: columnImage
                objectName: "columnImage"
                x: (page.width - width) / 2
                width: status === ContentImage.Ready ? Math.min(implicitWidth, page.width) : page.width
                height: implicitHeight
                zoomable: true
                source: root.imageSource
            }
        }
    }
}
