import QtQuick
import Quillmere

// A promotion text below a column's picture, drawn `textScale` times its usual size.
Paragraph {
    property real textScale: 1

    visible: text !== ""
    topPadding: ApplicationInterfaceConstants.contentGap20 * textScale
    leftPadding: ApplicationInterfaceConstants.contentPaddingLeftRight * textScale
    rightPadding: leftPadding
    font.pixelSize: Theme.bodySize * textScale
}
