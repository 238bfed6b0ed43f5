import QtQuick
import Quillmere

// The ground of a row in the park, opening-hours and activity lists.
TiledImage {
    Image {
        anchors.right: parent.right
        height: parent.height
        source: QMSharedGraphics.gradientRightLargeInstance
    }
}
