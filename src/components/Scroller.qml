import QtQuick
import Quillmere

// A column of content that scrolls when it does not fit.
ScrollArea {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
    }
}
