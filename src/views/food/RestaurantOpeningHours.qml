pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// A restaurant's opening hours from today on under its name, or a word that none are known.
Scroller {
    id: root

    required property var rows
    required property string listTitle

    Row {
        x: FoodViewConstants._contentGap
        width: parent.width - 2 * x
        height: ApplicationInterfaceConstants.OpeningHoursHeaderHeight * 1.5
        spacing: FoodViewConstants._contentGap

        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.darkGreen
            font { pixelSize: Theme.titleSize; weight: Theme.qmFontLight }
            text: qsTrId("OPENINGHOURS_LIST_TITLE")
        }

        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            font { pixelSize: Theme.titleSize; weight: Theme.qmFontStrong }
            text: root.listTitle
        }
    }

    Repeater {
        model: root.rows

        Rectangle {
            id: row

            // A title, a time text and whether it is the header.
            required property var modelData
            readonly property real offset: ApplicationInterfaceConstants.OpeningHoursItemOffset

            width: root.width
            height: ApplicationInterfaceConstants.OpeningHoursItemHeight
            color: modelData.isHeader ? Theme.paleGreen : "white"

            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.grey }

            QMLabel {
                x: row.offset
                width: (row.width - 2 * row.offset) / 2
                anchors.verticalCenter: parent.verticalCenter
                font.weight: row.modelData.isHeader ? Theme.qmFontStrong : Theme.qmFontRegular
                text: row.modelData.title
            }

            QMLabel {
                x: row.width / 2
                width: (row.width - 2 * row.offset) / 2
                anchors.verticalCenter: parent.verticalCenter
                font.weight: row.modelData.isHeader ? Theme.qmFontStrong : Theme.qmFontRegular
                text: row.modelData.formatedTime
            }
        }
    }

    Paragraph {
        x: FoodViewConstants._contentGap
        width: parent.width - 2 * x
        visible: root.rows.length === 0
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("NO_OPENINGHOURS_MESSAGE")
    }
}
