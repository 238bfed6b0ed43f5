import QtQuick
import Quillmere

// The roll in its frame, with the default picture behind the pages, so that a set that arrives covers it.
AdvertisementAreaBase {
    id: root

    property url defaultImage

    strip: frame.strip
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("ADVERTISEMENT_TITLE")

    HeaderCarouselFrame {
        id: frame

        numPages: root.numPages
        frameWidth: ApplicationInterfaceConstants.AdvertisementContainerPadding
        backdrop: ContentImage {
            id: defaultAdvertisementImage

            objectName: "defaultAdvertisementImage"
            anchors.fill: parent
            source: root.defaultImageVisible ? root.defaultImage : ""
            visible: root.defaultImageVisible
        }

        // On the pages, and let go as soon as the strip or the screen follows the finger. An item, not a
        // pointer handler: Qt hands a press to the handlers beneath the item that took it, so a handler
        // here would take the taps on a window above the roll.
        strip.pages: MouseArea {
            anchors.fill: parent
            onClicked: root.pageTapped()
        }
    }
}
