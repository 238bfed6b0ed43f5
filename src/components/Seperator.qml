import QtQuick
import Quillmere

// A thin vertical divider.
Item {
    id: root

    property int paddingLeft: 0
    property int paddingRight: 0

    implicitWidth: paddingLeft + picture.width + paddingRight
    implicitHeight: picture.height

    Image {
        id: picture
        x: root.paddingLeft
        width: Math.floor(10 * ScreenUtils.scaleFactor)
        height: Math.floor(41 * ScreenUtils.scaleFactor)
        source: Pictures.picture(ScreenUtils.isHD ? "seperator_HD" : "seperator")
    }
}
