pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

RestaurantOverviewViewBase {
    id: root

    FoodPage {
        id: page
        anchors.fill: parent
        fillerImage: root.fillerImage
        header: imageHeader

        NewImageHeader {
            id: imageHeader
            objectName: "imageHeader"
            width: page.headerWidth
            anchors.horizontalCenter: parent.horizontalCenter
            images: root.imageList
        }

        FoodText {
            objectName: "contentLabel"
            text: root.contentText
        }

        Grid {
            id: buttonContainer
            objectName: "buttonContainer"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: root.numRestaurantButtonsEachRow
            spacing: QM.isPhone ? FoodViewConstants._contentGap : FoodViewConstants._contentGapLarge
            bottomPadding: FoodViewConstants._contentGapLarge

            Repeater {
                model: root.restaurantButtons

                QMButton {
                    required property int index
                    required property restaurantButton rowData

                    objectName: "restaurantButton" + index
                    type: "blanco"
                    name: rowData.name
                    icon.source: rowData.logo
                    label: rowData.name
                    onClicked: root.restaurantClicked(index)
                }
            }
        }
    }
}
