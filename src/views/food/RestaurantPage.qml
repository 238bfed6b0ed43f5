import QtQuick
import QtQuick.Layouts
import Quillmere

// What the restaurant, supermarket and delivery screens show of their restaurant.
FoodPage {
    id: root

    required property FoodSubBaseView screen
    property bool showsLogo: true

    fillerImage: screen.fillerImage
    header: imageHeader

    NewImageHeader {
        id: imageHeader
        objectName: "imageHeader"
        width: root.headerWidth
        anchors.horizontalCenter: parent.horizontalCenter
        images: root.screen.imageList
    }

    // Without a logo and an extra button the row would be an empty band above the text.
    RowLayout {
        x: FoodViewConstants._contentGap
        width: parent.width - 2 * x
        visible: root.showsLogo && (root.screen.hasExtraButton || logo.status === ContentImage.Loading
                                  || logo.status === ContentImage.Ready)
        spacing: FoodViewConstants._contentGap

        ContentImage {
            id: logo
            objectName: "logoholder"
            Layout.fillWidth: !root.screen.hasExtraButton
            Layout.preferredWidth: root.screen.hasExtraButton ? FoodViewConstants._restaurantLogoImageWidth
                                                              : ApplicationInterfaceConstants.ImageHeaderDefaultWidth
            Layout.maximumWidth: root.screen.hasExtraButton ? FoodViewConstants._restaurantLogoImageWidth
                                                            : ApplicationInterfaceConstants.ImageHeaderDefaultWidth
            Layout.preferredHeight: FoodViewConstants._topContentHeightLogoHeight
            source: root.screen.logo
        }

        Seperator {
            objectName: "seperator"
            visible: root.screen.hasExtraButton && !QM.isPhone
        }

        Column {
            objectName: "extraButtonContainer"
            visible: root.screen.hasExtraButton
            spacing: FoodViewConstants._contentGapSmall
            Layout.alignment: Qt.AlignVCenter

            QMLabel {
                visible: !QM.isPhone && root.screen.extraButtonReserves
                text: qsTrId("FOOD_WANT_RESERVATION")
                color: "#1F7923"
                font { pixelSize: Math.floor(13 * ScreenUtils.scaleFactor); weight: Theme.qmFontStrong }
            }

            QMButton {
                objectName: "extraButton"
                type: root.screen.extraButton.type
                name: root.screen.extraButton.code
                label: root.screen.extraButton.label
                icon.source: root.screen.extraButton.icon
                enabled: !root.screen.extraButton.opensPopup || !root.screen.foodView.foodPopupOpen
                onClicked: root.screen.foodView.contentButtonPressed(name)
            }
        }
    }

    FoodText {
        objectName: "contentLabel"
        text: root.screen.contentText
    }

    FoodButtonBlock {
        objectName: "buttonContainer"
        screen: root.screen
    }

    // Its text grows with its width, so it stays near the width of a phone's column.
    TipSlider {
        objectName: "tipslider"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * FoodViewConstants._contentGap, 1.4 * FoodViewConstants._middleContentWidth)
        height: FoodViewConstants._tipHeight * scaleRatio
        tips: root.screen.tips
        backgroundImage: root.screen.tipsBackground
    }

    Item { width: 1; height: FoodViewConstants._contentGap }
}
