import QtQuick
import Quillmere

// What a legend panel holds: its title over the park's legend picture, which scrolls when it is long.
Scroller {
    id: legendScroller

    property url source

    objectName: "legendScroller"

    Item { width: 1; height: ApplicationInterfaceConstants.MapLegendPaddingTop }

    QMLabel {
        x: ApplicationInterfaceConstants.MapLegendPaddingLeftRight
        width: legendScroller.width - 2 * x
        height: ApplicationInterfaceConstants.MapLegendTitleHeight
        verticalAlignment: Text.AlignVCenter
        color: Theme.darkGreen
        font { pixelSize: Theme.titleSize; weight: Theme.qmFontLight }
        text: qsTrId("MAP_LEGEND_TITLE")
    }

    Item { width: 1; height: ApplicationInterfaceConstants.MapLegendPaddingTop }

    ContentImage {
        objectName: "legendImage"
        x: ApplicationInterfaceConstants.MapLegendPaddingLeftRight
        width: legendScroller.width - 2 * x
        height: implicitWidth > 0 ? Math.round(width * implicitHeight / implicitWidth) : 0
        source: legendScroller.source
    }

    Item { width: 1; height: ApplicationInterfaceConstants.MapLegendPaddingTop }
}
