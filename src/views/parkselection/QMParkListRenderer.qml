import QtQuick
import Quillmere

TapButton {
    id: root

    required property parkRow rowData

    objectName: rowData.isHeader ? "countryHeader" : "park" + rowData.parkId
    implicitHeight: Math.ceil(rowData.isHeader ? ApplicationInterfaceConstants.ParklistrendererHeaderHeight
                                               : ApplicationInterfaceConstants.ParklistrendererItemHeight)
    leftPadding: ApplicationInterfaceConstants.ParklistrendererItemOffset
    rightPadding: leftPadding
    Accessible.name: rowData.name

    background: ListRowBackground {
        source: root.rowData.isHeader ? QMSharedGraphics.headerBackgroundInstance
                                      : root.down ? QMSharedGraphics.itemSelectedBackgroundInstance
                                                  : QMSharedGraphics.itemBackgroundInstance
    }

    Item {
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }

        QMLabel {
            id: titleLabel
            anchors.verticalCenter: parent.verticalCenter
            width: ApplicationInterfaceConstants.ParkListrendererItemTitleLabelWidth
            color: root.rowData.isHeader ? Theme.darkGreen : Theme.text
            font.weight: root.rowData.isHeader ? Theme.qmFontStrong : Theme.qmFontRegular
            text: root.rowData.name
        }

        Row {
            id: ratingGroup
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -1 }
            x: titleLabel.width + ApplicationInterfaceConstants.ParklistrendererItemSpacing
            width: ApplicationInterfaceConstants.ParkListrendererItemRatingGroupWidth
            spacing: 1

            Repeater {
                model: root.rowData.rating

                Image { source: Pictures.image("components/list/star") }
            }
        }

        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            x: ratingGroup.x + ratingGroup.width + ApplicationInterfaceConstants.ParklistrendererItemSpacing
            width: parent.width - x
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
            text: root.rowData.location
        }
    }
}
