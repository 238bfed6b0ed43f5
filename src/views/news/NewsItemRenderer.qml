import QtQuick
import Quillmere

// A row of the news list: one card, which a tap opens when its action says so. A card that does not react
// stays enabled, so that the links in its short text still take taps.
TapButton {
    id: root

    required property newsItem rowData
    required property int index

    signal linkTapped(string url)

    readonly property bool reacts: rowData.reacts

    objectName: "newsCard" + index
    implicitHeight: NewsLayout.NewsItemHeight
    Accessible.role: reacts ? Accessible.Button : Accessible.StaticText
    text: rowData.title

    contentItem: NewsItemRendererItem {
        item: root.rowData
        pressed: root.down && root.reacts
        onLinkTapped: url => root.linkTapped(url)
    }
}
