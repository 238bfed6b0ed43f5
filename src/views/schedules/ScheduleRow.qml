import QtQuick
import Quillmere

// A row of a day column: a header above a type, or an entry. It grows when its labels wrap.
TapButton {
    id: root

    property bool isHeader
    property bool tappable: false
    property url itemBackground: QMSharedGraphics.itemBackgroundInstance
    // The tallest label's height.
    property real contentHeight: 0
    readonly property real innerWidth: width - 2 * ApplicationInterfaceConstants.OpeningHoursItemOffset

    width: ListView.view ? ListView.view.width : 0
    height: Math.ceil(Math.max(isHeader ? ApplicationInterfaceConstants.OpeningHoursHeaderHeight
                                        : ApplicationInterfaceConstants.OpeningHoursItemHeight,
                               contentHeight + 2 * Theme.dp(6)))
    enabled: tappable && !isHeader
    Accessible.role: enabled ? Accessible.Button : Accessible.StaticText

    background: ListRowBackground {
        source: root.isHeader ? QMSharedGraphics.headerBackgroundInstance
                              : root.down ? QMSharedGraphics.itemSelectedBackgroundInstance : root.itemBackground
    }
}
