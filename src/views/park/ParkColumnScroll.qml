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
        anchors { fill: parent; leftMargin: root.padding; rightMargin: root.padding; topMargin: root.padding }
        maxZoom: 1

        // The texts zoom with the picture, and read at their usual size while the column is zoomed out.
        viewport: Column {
            id: page

            readonly property real textScale: 1 / scrollContainer.minZoom

            width: columnImage.status === ContentImage.Ready ? columnImage.naturalSize.width
                                                              : scrollContainer.width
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
                source: root.imageSource
            }
        }
    }
}
