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
        anchors { fill: parent; leftMargin: root.padding; rightMargin: root.padding }
        maxZoom: 1

        // The texts zoom with the picture, and read at their usual size while the column is zoomed out.
        viewport: Column {
            id: page

            readonly property real textScale: 1 / scrollContainer.minZoom

            width: columnImage.status === ContentImage.Ready ? columnImage.naturalSize.width
                                                              : scrollContainer.width
            bottomPadding: ApplicationInterfaceConstants.contentGap20 * textScale

            ContentImage {
                id: columnImage
                objectName: "columnImage"
                width: page.width
                height: implicitHeight
                source: root.imageSource
            }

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
}
