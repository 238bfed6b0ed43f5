pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// A row of a hotspot's prices or times: each cell takes its share of the width.
Row {
    id: root

    property list<string> cells
    property list<real> shares
    property bool bold: false

    objectName: "hotspotRow"
    width: parent ? parent.width : 0

    Repeater {
        model: root.cells.length

        QMLabel {
            required property int index

            width: root.width * root.shares[index]
            topPadding: ApplicationInterfaceConstants.contentGap10 / 2
            bottomPadding: topPadding
            font.weight: root.bold ? Theme.qmFontStrong : Theme.qmFontRegular
            text: root.cells[index]
        }
    }
}
