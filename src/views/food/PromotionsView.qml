pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

PromotionsViewBase {
    id: root

    FoodPage {
        anchors.fill: parent
        fillerImage: Pictures.picture("food/promotion_image")

        Column {
            id: promotionsDataList
            objectName: "promotionsDataList"
            x: QM.isPhone ? Theme.dp(5) : Theme.dp(20)
            width: parent.width - 2 * x
            topPadding: x
            bottomPadding: x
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
                    onOpenPromotion: root.openPromotion(index)
                }
            }
        }
    }
}
