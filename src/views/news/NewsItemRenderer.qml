import QtQuick
import Quillmere

// A row of the news list: one card, which a tap opens when its action says so.
TapButton {
    id: root

    required property newsItem rowData
    required property int index

    signal linkTapped(string url)

    readonly property bool isTwitter: rowData.type === "twitter"
    readonly property bool reacts: !isTwitter && (rowData.action === "open" || rowData.action === "goto")

    objectName: "newsCard" + index
    implicitHeight: NewsLayout.NewsItemHeight
    enabled: reacts
    text: rowData.title

    contentItem: NewsItemRendererItem {
        item: root.rowData
        pressed: root.down
        onLinkTapped: url => root.linkTapped(url)
    }
}
