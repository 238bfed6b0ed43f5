import QtQuick
import Quillmere

// Read-only text in the app's small HTML dialect; a tapped link is reported, not followed.
Text {
    id: root

    property string html

    signal linkTapped(string url)

    textFormat: Text.StyledText
    text: HtmlDialect.clean(html)
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    color: Theme.text
    linkColor: Theme.darkGreen
    font { pixelSize: Theme.dp(13); weight: Theme.qmFontRegular }
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    onLinkActivated: link => root.linkTapped(link)
}
