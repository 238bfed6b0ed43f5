import QtQuick
import Quillmere

// The scrolling column of a reservation form. The field that takes the focus scrolls into view.
Flickable {
    id: root

    default property alias content: column.data

    function reveal(item: Item) {
        if (!item || !column.contains(column.mapFromItem(item, 0, 0)))
            return
        const top = column.mapFromItem(item, 0, 0).y - Theme.dp(24)
        const bottom = top + item.height + Theme.dp(48)
        if (top < contentY)
            contentY = Math.max(0, top)
        else if (bottom > contentY + height)
            contentY = Math.min(contentHeight - height, bottom - height)
    }

    contentHeight: column.implicitHeight + 2 * column.y
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Window.onActiveFocusItemChanged: reveal(Window.activeFocusItem)

    TransitionMarker { running: root.flicking }

    Column {
        id: column

        x: Math.max(Theme.dp(10), (root.width - width) / 2)
        y: Theme.dp(10)
        width: Math.min(root.width - 2 * Theme.dp(10), Theme.dp(400))
        spacing: Theme.dp(10)
    }
}
