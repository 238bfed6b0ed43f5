import QtQuick
import Quillmere

// The body of a news card: its type and date above, its title and short text, and the action's arrow.
Item {
    id: root

    property newsItem item
    property bool pressed

    signal linkTapped(string url)

    readonly property bool isPush: item.type === "push"
    readonly property bool isTwitter: item.type === "twitter"
    readonly property bool showsAction: item.showsAction
    readonly property real padding: NewsLayout.NewsItemPadding

    Rectangle {
        anchors { fill: parent; bottomMargin: NewsLayout.NewsItemLineWeight }
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.isPush ? "#EDF9E1" : root.isTwitter ? "#E2F6FD" : "#FFFFFF"
            }
            GradientStop {
                position: 1
                color: root.isPush ? "#B3D58F" : root.isTwitter ? "#AEE3F5" : "#DBDADA"
            }
        }
        opacity: root.pressed ? 0.7 : 1
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: NewsLayout.NewsItemLineWeight
        color: Theme.tabBorder
    }

    Item {
        id: newsTop
        objectName: "newsTop"
        x: root.padding
        y: Theme.dp(6)
        width: parent.width - 2 * root.padding
        height: NewsLayout.newsItemTopHeight

        Image {
            id: typeIcon
            anchors.verticalCenter: parent.verticalCenter
            width: NewsLayout.newsItemIconDimension
            height: width
            source: root.isPush ? NewsItemRendererItemGraphics.pushIcon
                  : root.isTwitter ? NewsItemRendererItemGraphics.twitterIcon : NewsItemRendererItemGraphics.parkIcon
        }

        QMLabel {
            id: typeIconText
            objectName: "typeIconText"
            anchors { left: typeIcon.right; leftMargin: Theme.dp(6); verticalCenter: parent.verticalCenter }
            width: Math.min(implicitWidth, parent.width / 2)
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
            text: root.item.type + " " + qsTrId("NEWS_MESSAGE")
        }

        QMLabel {
            objectName: "date"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: Math.min(implicitWidth, parent.width - typeIconText.x - typeIconText.width - Theme.dp(8))
            horizontalAlignment: Text.AlignRight
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
            text: root.item.date + "\t" + root.item.time
        }
    }

    Item {
        id: messageContainer
        objectName: "messageContainer"
        x: root.padding
        anchors { top: newsTop.bottom; topMargin: Theme.dp(4); bottom: parent.bottom; bottomMargin: Theme.dp(8) }
        width: (root.showsAction ? actionbuttongroup.x : parent.width) - root.padding - x

        QMLabel {
            id: title
            objectName: root.isPush ? "title_push" : "title"
            visible: !root.isTwitter
            width: parent.width
            height: root.isPush ? parent.height : NewsLayout.newsItemMessageGroupTitleHeight
            horizontalAlignment: root.isPush ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: root.isPush ? Text.Wrap : Text.NoWrap
            maximumLineCount: root.isPush ? 3 : 1
            color: Theme.darkGreen
            font {
                pixelSize: root.isPush ? NewsLayout.newsItemPushTitleFontSize : Theme.bodySize
                weight: Theme.qmFontStrong
            }
            text: root.item.title
        }

        HtmlText {
            id: short_content
            objectName: "short_content"
            visible: !root.isPush
            readonly property real topOffset: root.isTwitter ? 0 : title.height

            y: root.isTwitter ? Math.round((parent.height - height) / 2) : topOffset
            width: parent.width
            height: Math.min(implicitHeight, parent.height - topOffset)
            font.pixelSize: NewsLayout.newsItemTwitterFontSize
            html: root.item.cardText
            onLinkTapped: url => root.linkTapped(url)
        }
    }

    Item {
        id: actionbuttongroup
        objectName: "actionbuttongroup"
        visible: root.showsAction
        x: parent.width - width
        anchors { top: newsTop.bottom; bottom: parent.bottom; bottomMargin: NewsLayout.NewsItemLineWeight }
        width: NewsLayout.NewsItemHorizontalGap + root.padding

        Rectangle {
            id: actionbuttonline
            objectName: "actionbuttonline"
            anchors { top: parent.top; bottom: parent.bottom; bottomMargin: Theme.dp(8) }
            width: NewsLayout.NewsItemLineWeight
            color: Theme.tabBorder
        }

        Rectangle {
            anchors { centerIn: actionbutton; horizontalCenterOffset: -Theme.dp(1) }
            width: Theme.dp(28)
            height: width
            radius: width / 2
            color: Theme.lightGreen
        }

        Image {
            id: actionbutton
            objectName: "actionbutton"
            anchors { centerIn: parent; verticalCenterOffset: -Theme.dp(4) }
            source: NewsItemRendererItemGraphics.buttonIcon
        }
    }
}
