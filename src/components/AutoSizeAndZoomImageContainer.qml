import QtQuick
import Quillmere

// A picture that covers the area, with a band of shadow on the side of the main content.
OrientedItem {
    id: root

    // A built-in picture, by name.
    property string imageClass
    // Follows `imageClass` until it is set.
    property url imageSource: imageClass !== "" ? Pictures.picture(imageClass) : ""
    property bool enableShadow: true

    readonly property real bandSize: ApplicationInterfaceConstants.HomeImageGroupHeight

    ContentImage {
        anchors.fill: parent
        fit: ContentImage.Cover
        source: root.imageSource
    }

    TiledImage {
        objectName: "shadowBand"
        width: root.isPortrait ? root.width : root.bandSize
        height: root.isPortrait ? root.bandSize : root.height
        visible: root.enableShadow
        source: root.isPortrait ? QMSharedGraphics.repeatableGradientHorizontalInstance
                                : QMSharedGraphics.repeatableGradientVerticalInstance
    }
}
