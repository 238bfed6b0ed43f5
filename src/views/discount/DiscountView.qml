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

        // A phone shows the picture as wide as the screen, and scrolls it when it is held sideways.
        Scroller {
            id: discountScroller
            objectName: "discountScroller"

            ContentImage {
                id: discountImage
                objectName: "discountImage"
                width: discountScroller.width
                height: QM.isPhone && naturalSize.width > 0
                        ? Math.max(discountScroller.height, Math.round(width * naturalSize.height / naturalSize.width))
                        : discountScroller.height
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
