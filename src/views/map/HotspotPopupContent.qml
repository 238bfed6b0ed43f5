pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

HotspotPopupContentBase {
    id: root

    readonly property bool showsTimes: contentState !== HotspotPopupContentBase.RegularContent
    readonly property real gap: ApplicationInterfaceConstants.contentGap10

    objectName: "hotspotPopupContent"

    Scroller {
        id: scrollContainer
        objectName: "scrollContainer"
        anchors.fill: parent
        spacing: root.gap

        NewImageHeader {
            id: imageHeader
            objectName: "imageHeader"
            borderless: true
            images: root.images
        }

        Column {
            id: scrollContainerContentGroup
            objectName: "scrollContainerContentGroup"
            x: root.gap
            width: parent.width - 2 * root.gap
            spacing: root.gap
            bottomPadding: root.gap

            Paragraph {
                objectName: "hotspotTitle"
                topPadding: imageHeader.visible ? 0 : root.gap
                color: Theme.darkGreen
                font.pixelSize: Theme.titleSize
                text: root.title
            }

            Paragraph {
                objectName: "hotspotText"
                visible: text !== ""
                text: root.content
            }

            HotspotBlockTitle {
                id: prices_title
                objectName: "prices_title"
                visible: root.contentState === HotspotPopupContentBase.ActivityContent
                text: qsTrId("HOTSPOT_PRICES_TITLE")
            }

            Paragraph {
                id: price_no_info_label
                objectName: "price_no_info_label"
                visible: prices_title.visible && prices_holder.count === 0
                color: Theme.mutedText
                text: qsTrId("HOTSPOT_PRICES_NO_INFO")
            }

            Column {
                width: parent.width
                visible: prices_title.visible

                Repeater {
                    id: prices_holder
                    objectName: "prices_holder"
                    model: root.priceRows

                    HotspotRow {
                        required property priceRow rowData

                        cells: [rowData.age, rowData.price]
                        shares: [0.5, 0.5]
                    }
                }
            }

            HotspotBlockTitle {
                id: openingtimes_title
                objectName: "openingtimes_title"
                visible: root.showsTimes
                text: qsTrId("HOTSPOT_OPENINGTIMES_TITLE")
            }

            Paragraph {
                id: openingtime_no_info_label
                objectName: "openingtime_no_info_label"
                visible: root.showsTimes && openingtimes_holder.count === 0
                color: Theme.mutedText
                text: qsTrId("HOTSPOT_OPENINGTIMES_NO_INFO")
            }

            Column {
                width: parent.width
                visible: root.showsTimes

                Repeater {
                    id: openingtimes_holder
                    objectName: "openingtimes_holder"
                    model: root.openingTimes

                    HotspotRow {
                        required property openingTimeRow rowData

                        cells: [rowData.day, rowData.opentime, "-", rowData.closetime]
                        shares: [0.5, 0.2, 0.1, 0.2]
                        bold: rowData.today
                    }
                }
            }
        }
    }
}
