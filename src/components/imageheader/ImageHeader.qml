import QtQuick
import Quillmere

ImageHeaderBase {
    id: root

    property bool borderLess: false
    property real borderWidth: borderLess ? 0 : defaultBorderWidth
    property real margin: 0
    property bool navigatorVisible: true

    x: borderLess ? 5 : 0
    width: parent ? parent.width - 2 * margin : 0
    implicitHeight: ApplicationInterfaceConstants.ImageHeaderDefaultHeight
                    * Math.min(1, width / ApplicationInterfaceConstants.ImageHeaderDefaultWidth)
    visible: numPages > 0
    strip: frame.strip

    HeaderCarouselFrame {
        id: frame

        color: "white"
        numPages: root.numPages
        frameWidth: root.borderWidth
        showDots: root.navigatorVisible
    }
}
