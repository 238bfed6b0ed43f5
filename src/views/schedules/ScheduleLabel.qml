import QtQuick
import Quillmere

// A label of a schedule row, centred in its height; header rows show their captions in green.
QMLabel {
    id: root

    property bool isHeader
    // A caption, a time, an age or a price: one line that gets a little smaller before it is cut.
    readonly property bool oneLine: isHeader || maximumLineCount === 1
    readonly property int naturalPixelSize: QM.isPhone ? Theme.smallSize : Theme.bodySize
    readonly property real room: width - leftPadding - rightPadding
    // A word wider than the room at the natural size makes the text a little smaller before it is broken.
    readonly property real widestWord: natural.contentWidth

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    color: isHeader ? Theme.darkGreen : Theme.text
    font.pixelSize: widestWord > room && room > 0
                    ? Math.max(minimumPixelSize, Math.floor(naturalPixelSize * room / widestWord))
                    : naturalPixelSize
    font.weight: isHeader ? Theme.qmFontStrong : Theme.qmFontRegular
    // Keeps a wrapped word from touching the next column.
    rightPadding: Theme.dp(4)
    wrapMode: oneLine ? Text.NoWrap : Text.Wrap
    // A line made smaller stays in the middle of its row.
    verticalAlignment: Text.AlignVCenter
    maximumLineCount: 1
    fontSizeMode: oneLine ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.captionSize - Theme.hairline

    Text {
        id: natural

        visible: false
        width: root.room
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font { family: root.font.family; weight: root.font.weight; pixelSize: root.naturalPixelSize }
        text: root.oneLine ? "" : root.text
    }
}
