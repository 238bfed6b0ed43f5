import QtQuick
import Quillmere

// The heading of the prices or the times of a hotspot.
Paragraph {
    topPadding: ApplicationInterfaceConstants.contentGap10
    color: Theme.lightGreen
    font { pixelSize: Theme.bodySize; weight: Theme.qmFontStrong }
}
