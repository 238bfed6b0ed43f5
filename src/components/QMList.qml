import QtQuick
import QtQuick.Templates as T
import Quillmere

// A vertical list.
ListView {
    id: root

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: HiddenScrollBarSkin {}

    TransitionMarker { running: root.flicking }
}
