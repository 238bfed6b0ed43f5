import QtQuick
import Quillmere

AboutContentViewBase {
    id: root

    title: "Quillmere"
    navigationContent: BackButton { onClicked: root.goBackWhenPossible() }

    IllustratedPage {
        anchors.fill: parent
        picture: "slides/slideShowImage8"
        content: AboutContent {}
    }
}
