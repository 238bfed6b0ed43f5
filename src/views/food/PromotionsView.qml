pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

PromotionsViewBase {
    id: root

    FoodPage {
        anchors.fill: parent
        fillerImage: Pictures.image("food/promotion_image")

        Column {
            id: promotionsDataList
            objectName: "promotionsDataList"
            readonly property real padding: QM.isPhone ? Theme.dp(5) : Theme.dp(20)

            anchors.horizontalCenter: parent.horizontalCenter
            // A phone's rows stay narrow enough for their pictures to leave room for the texts.
            width: QM.isPhone ? Math.min(parent.width - 2 * padding, Theme.dp(300)) : parent.width - 2 * padding
            topPadding: padding
            bottomPadding: padding
            spacing: FoodViewConstants._contentGap

            Repeater {
                model: root.promotionContentData

                PromotionsItemRenderer {
                    required property int index
                    required property promotion rowData

                    width: promotionsDataList.width
                    promoData: rowData
                    image: root.pictureOf(rowData, QM.isPhone ? "image_phone.jpg" : "image_tablet.jpg")
                    logo: root.pictureOf(rowData, "restaurant_logo.jpg")
                    canOpen: !root.foodView.foodPopupOpen
                    onOpenPromotion: root.openPromotion(index)
                }
            }
        }
    }
}
