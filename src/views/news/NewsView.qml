pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

NewsViewBase {
    id: root

    title: qsTrId("VIEW_NEWS")

    Rectangle {
        id: listArea
        width: QM.isPhone ? parent.width : Math.round(parent.width * 0.42)
        height: parent.height
        color: Theme.paper

        QMLabel {
            id: contentLabel
            objectName: "contentLabel"
            x: NewsLayout.NewsItemPadding
            width: parent.width - 2 * x
            height: Theme.dp(40)
            verticalAlignment: Text.AlignVCenter
            color: Theme.darkGreen
            font { pixelSize: Theme.titleSize; weight: Theme.qmFontLight }
            text: qsTrId("NEWS_HEADING")
        }

        Paragraph {
            id: loadingText
            objectName: "loadingText"
            anchors.top: contentLabel.bottom
            x: NewsLayout.NewsItemPadding
            width: parent.width - 2 * x
            bottomPadding: Theme.dp(10)
            visible: root.loadingText !== ""
            color: Theme.mutedText
            text: root.loadingText
        }

        QMList {
            id: newslistgroup
            objectName: "newslistgroup"
            anchors { top: loadingText.visible ? loadingText.bottom : contentLabel.bottom; bottom: parent.bottom }
            width: parent.width
            model: root.news

            delegate: NewsItemRenderer {
                width: newslistgroup.width
                onClicked: root.cardClicked(index)
                onLinkTapped: url => root.openLink(url)
            }
        }
    }

    Rectangle {
        x: listArea.width
        width: QM.isPhone ? 0 : NewsLayout.NewsItemLineWeight
        height: parent.height
        color: Theme.tabBorder
    }

    TabletOnlyContent {
        id: fillUpImageContainer
        objectName: "fillUpImageContainer"
        x: listArea.width + NewsLayout.NewsItemLineWeight
        width: parent.width - x
        height: parent.height

        QMRandomImage {
            id: fillUpImage
            objectName: "fillUpImage"
            imageSource: root.hasMessage ? "" : Pictures.image(imageClass)

            // Behind the empty picture and its shadow band, which the message keeps.
            NewsContent {
                z: -1
                anchors.fill: parent
                visible: root.hasMessage
                item: root.message
            }
        }
    }
}
