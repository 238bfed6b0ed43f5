import QtQuick
import Quillmere

// Holds the viewport and cuts off what lies outside the container.
Item {
    required property ScrollAndZoomContainerBase hostComponent

    anchors.fill: hostComponent
    clip: true
}
