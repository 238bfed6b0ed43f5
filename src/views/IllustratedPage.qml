import QtQuick
import Quillmere

// A phone's page of text, below a built-in picture when the phone is upright.
Item {
    id: root

    required property string picture
    property alias content: slot.content

    ContentImage {
        id: header
        width: parent.width
        height: QM.isLandscape ? 0 : Math.round(parent.height * 0.38)
        fit: ContentImage.Cover
        source: Pictures.image(root.picture)
    }

    Slot {
        id: slot
        anchors {
            fill: parent
            margins: ApplicationInterfaceConstants.contentGap20
            topMargin: header.height + ApplicationInterfaceConstants.contentPaddingLeftRightExtra
            bottomMargin: 0
        }
    }
}
