import QtQuick
import Quillmere

// A button's background: two caps and a middle that repeats. All three stretch to the button's height.
Item {
    id: root

    required property string leftCap
    required property string middle
    required property string rightCap

    readonly property string folder: "components/button/"

    Image {
        id: first
        height: parent.height
        source: Pictures.image(root.folder + root.leftCap)
    }

    Image {
        x: first.width
        width: last.x - x
        height: parent.height
        source: Pictures.image(root.folder + root.middle)
    }

    Image {
        id: last
        x: Math.round(parent.width) - width
        height: parent.height
        source: Pictures.image(root.folder + root.rightCap)
    }
}
