import QtQuick
import Quillmere

// One promotion of the list in a shadowed box: its picture, titles, on tablets the restaurant's logo, and
// the button that opens it. The row itself does not react to a press.
Item {
    id: root

    required property promotion promoData
    required property url image
    required property url logo
    // While another popup is open the button rests.
    property bool canOpen: true
    readonly property real padding: Theme.dp(10)

    signal openPromotion()

    readonly property real tabletHeight: tabletImage.visible ? Theme.dp(230)
                                                             : tabletTexts.implicitHeight + root.padding + tabletButton.height

    implicitHeight: QM.isPhone ? phoneContent.implicitHeight + 2 * padding : tabletHeight + 2 * padding

    QMShadowBox {
        objectName: "shadowbox"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "white" }
    }

    // A tablet's row: the picture, a line, and the restaurant's logo over a line above the texts.
    Row {
        id: maincontainer
        objectName: "maincontainer"
        x: root.padding
        y: root.padding
        visible: !QM.isPhone
        spacing: root.padding

        // A missing picture takes no room: the texts take the whole row.
        ContentImage {
            id: tabletImage
            objectName: "image"
            width: Theme.dp(206)
            height: Theme.dp(230)
            visible: status === ContentImage.Loading || status === ContentImage.Ready
            fit: ContentImage.Cover
            source: QM.isPhone ? "" : root.image
        }

        Rectangle {
            objectName: "imageDivider"
            width: Theme.hairline
            height: Theme.dp(230)
            visible: tabletImage.visible
            color: Theme.grey
        }

        Item {
            width: root.width - 2 * root.padding
                   - (tabletImage.visible ? tabletImage.width + 2 * root.padding + Theme.hairline : 0)
            height: root.tabletHeight

            Column {
                id: tabletTexts
                width: parent.width
                spacing: root.padding

                ContentImage {
                    id: logo
                    objectName: "logo"
                    // A logo larger than the column keeps its shape at the column's width.
                    width: Math.min(parent.width, naturalSize.width * ScreenUtils.scaleFactor)
                    height: naturalSize.width > 0 ? Math.round(width * naturalSize.height / naturalSize.width) : 0
                    source: QM.isPhone ? "" : root.logo
                }

                Rectangle {
                    objectName: "logoDivider"
                    width: parent.width
                    height: Theme.hairline
                    visible: logo.status === ContentImage.Loading || logo.status === ContentImage.Ready
                    color: Theme.grey
                }

                PromotionTexts {
                    width: parent.width
                    promoData: root.promoData
                }
            }

            QMButton {
                id: tabletButton
                objectName: "button"
                anchors.bottom: parent.bottom
                label: qsTrId("FOOD_OPEN_PROMOTION")
                enabled: root.canOpen
                onClicked: root.openPromotion()
            }
        }
    }

    Column {
        id: phoneContent
        x: root.padding
        y: root.padding
        width: parent.width - 2 * root.padding
        visible: QM.isPhone
        spacing: root.padding

        ContentImage {
            objectName: "image"
            width: parent.width
            height: naturalSize.width > 0 ? Math.round(width * naturalSize.height / naturalSize.width) : 0
            fit: ContentImage.Cover
            source: QM.isPhone ? root.image : ""
        }

        PromotionTexts {
            width: parent.width
            promoData: root.promoData
        }

        QMButton {
            objectName: "button"
            anchors.right: parent.right
            label: qsTrId("FOOD_OPEN_PROMOTION")
            enabled: root.canOpen
            onClicked: root.openPromotion()
        }
    }
}
