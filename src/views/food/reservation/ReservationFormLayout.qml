import QtQuick
import Quillmere

// The scrolling column of a reservation form.
ReservationFormLayoutBase {
    id: root

    default property alias content: column.data

    flickable: flickable
    column: column

    ScrollArea {
        id: flickable

        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * column.y

        Column {
            id: column

            x: Math.max(Theme.dp(10), (flickable.width - width) / 2)
            y: Theme.dp(10)
            width: Math.min(flickable.width - 2 * Theme.dp(10), Theme.dp(400))
            spacing: Theme.dp(10)
        }
    }
}
