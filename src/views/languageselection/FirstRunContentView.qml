import QtQuick
import Quillmere

FirstRunContentViewBase {
    title: "Quillmere"

    IllustratedPage {
        anchors.fill: parent
        picture: "slides/slideShowImage3"
        content: FirstRunContent {}
    }
}
