import QtQuick
import Quillmere

// A row of the home's activities: a block's header, an activity with its badge and time, or the way to all.
TapButton {
    id: root

    required property homeListRow rowData
    required property int index

    readonly property string mode: rowData.renderMode === "" ? "item" : rowData.renderMode
    readonly property bool isHeader: mode === "header"
    readonly property bool isMore: mode === "more"

    objectName: "homeRow" + index
    implicitHeight: QM.isPhone ? ApplicationInterfaceConstants.HomeContentListItemHeightPhone
                               : ApplicationInterfaceConstants.HomeContentListRowHeightTablet
    leftPadding: ApplicationInterfaceConstants.HomeContentListItemPadding
    rightPadding: leftPadding
    Accessible.name: rowData.label + (rowData.time !== "" ? ", " + rowData.time : "")

    background: Rectangle {
        color: root.isHeader ? Theme.paleGreen : root.down ? Theme.grey : "white"

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.hairline
            color: Theme.paper
            visible: !root.isHeader
        }
    }

    Item {
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }

        Image {
            id: badge

            anchors.verticalCenter: parent.verticalCenter
            width: Theme.dp(20)
            height: width
            source: root.isMore ? Pictures.image("home/list_arrow") : root.rowData.icon
            visible: !root.isHeader
        }

        QMLabel {
            anchors {
                left: root.isHeader ? parent.left : badge.right
                leftMargin: root.isHeader ? 0 : Theme.dp(10)
                right: timeLabel.left
                rightMargin: Theme.dp(8)
                verticalCenter: parent.verticalCenter
            }
            text: root.rowData.label
            color: root.isHeader || root.isMore ? Theme.darkGreen : root.rowData.renderMode === "" ? Theme.mutedText : Theme.text
            font.weight: root.isHeader ? Theme.qmFontStrong : Theme.qmFontRegular
            font.pixelSize: root.isHeader ? Theme.smallSize : Theme.bodySize
            font.capitalization: root.isHeader ? Font.AllUppercase : Font.MixedCase
        }

        QMLabel {
            id: timeLabel

            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: root.rowData.time
            color: root.isHeader ? Theme.darkGreen : Theme.mutedText
            font.pixelSize: Theme.smallSize
            font.weight: root.isHeader ? Theme.qmFontStrong : Theme.qmFontRegular
            elide: Text.ElideNone
        }
    }
}
