import QtQuick
import Quillmere

DiscountViewBase {
    id: root

    title: qsTrId("MORE_INFO_OPTION_DISCOUNT")
    discountContainer: discountContainer
    discountImage: discountImage

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    OrientationBasedSplitViewContainer {
        id: discountContainer
        objectName: "discountContainer"
        anchors.fill: parent
        mainContentWidth: defaultMainContentWidth
        mainContentHeight: defaultMainContentHeight

        Item {
            ContentImage {
                id: discountImage
                objectName: "discountImage"
                anchors.fill: parent
                source: root.discountImageSource
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTrId("MORE_INFO_OPTION_DISCOUNT")
            }
        }

        TabletOnlyContent {
            id: fillUpImageContainer
            objectName: "fillUpImageContainer"

            QMRandomImage {
                id: fillUpImage
                objectName: "fillUpImage"
                anchors.fill: parent
            }
        }
    }
}
