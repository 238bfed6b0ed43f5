import QtQuick
import Quillmere

// A picture that covers the area, with a band of shadow on the side of the main content.
OrientedItem {
    id: root

    // A built-in picture, by name.
    property string imageClass
    // Follows `imageClass` until it is set.
    property url imageSource: imageClass !== "" ? Pictures.image(imageClass) : ""
    property bool enableShadow: true
    // A built-in picture, by name, that shows while `imageSource` names none or one that cannot be read.
    property string fallbackClass

    readonly property real bandSize: ApplicationInterfaceConstants.HomeImageGroupHeight

    ContentImage {
        id: picture
        anchors.fill: parent
        fit: ContentImage.Cover
        source: root.imageSource
    }

    ContentImage {
        anchors.fill: parent
        fit: ContentImage.Cover
        visible: root.fallbackClass !== ""
                 && (picture.status === ContentImage.Null || picture.status === ContentImage.Error)
        source: visible ? Pictures.image(root.fallbackClass) : ""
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
