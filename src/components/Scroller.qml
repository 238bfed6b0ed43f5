import QtQuick
import Quillmere

// A column of content that scrolls when it does not fit.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    TransitionMarker { running: root.flicking }

    Column {
        id: column
        width: root.width
    }
}
