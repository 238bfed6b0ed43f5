import QtQuick
import Quillmere

// A promotion text of a park column, drawn `textScale` times its usual size.
Paragraph {
    property real textScale: 1

    visible: text !== ""
    topPadding: ApplicationInterfaceConstants.contentGap20 * textScale
    leftPadding: ApplicationInterfaceConstants.contentGap20 * textScale
    rightPadding: leftPadding
    color: Theme.darkGreen
    font.pixelSize: Theme.bodySize * textScale
}
