import QtQuick
import Quillmere

// A label of a schedule row, centred in its height; header rows show their captions in green.
QMLabel {
    property bool isHeader

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    color: isHeader ? Theme.darkGreen : Theme.text
    font.pixelSize: QM.isPhone ? Theme.smallSize : Theme.bodySize
    font.weight: isHeader ? Theme.qmFontStrong : Theme.qmFontRegular
    // Keeps a wrapped word from touching the next column.
    rightPadding: Theme.dp(4)
    wrapMode: isHeader ? Text.NoWrap : Text.Wrap
    maximumLineCount: 1
    // A caption that is a long word in one language gets a little smaller before it is cut.
    fontSizeMode: isHeader ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.captionSize - Theme.hairline
}
