import QtQuick
import Quillmere

NewImageHeaderBase {
    id: root

    property bool borderless: false

    width: parent ? parent.width : 0
    implicitHeight: heightForWidth > 0
                    ? Math.round((width - 2 * frame.frameWidth) * heightForWidth) + 2 * frame.frameWidth : 0
    visible: allLoaded
    strip: frame.strip

    HeaderCarouselFrame {
        id: frame

        numPages: root.numPages
        frameWidth: root.borderless || root.onPopupWindow ? 0 : root.defaultBorderWidth
    }
}
