import QtQuick
import Quillmere

// A news message: its pictures, title and text, and the buttons that share it.
Rectangle {
    id: root

    property newsItem item

    objectName: "newsContent"
    color: "white"
    // On a tablet one message takes the place of another here.
    onItemChanged: newsContentScrollContainer.showTop()

    Scroller {
        id: newsContentScrollContainer
        objectName: "newsContentScrollContainer"
        anchors { fill: parent; margins: NewsLayout.NewsItemMessagePadding }
        spacing: NewsLayout.NewsItemMessagePadding

        NewImageHeader {
            id: imageHeader
            objectName: "imageHeader"
            // No higher than about half the message, so that the text begins on the first screen.
            x: Math.round((parent.width - width) / 2)
            width: heightForWidth > 0 ? Math.min(parent.width, root.height * 0.55 / heightForWidth) : parent.width
            images: root.item.imagesList
        }

        Heading {
            objectName: "newsTitle"
            width: parent.width
            text: root.item.title
        }

        Paragraph {
            objectName: "newsText"
            text: root.item.content
        }

        Item {
            width: parent.width
            height: NewsLayout.NewsItemMessageSocialMediaHeight

            SocialMediaGroup {
                anchors.verticalCenter: parent.verticalCenter
                mode: "active"
                title: root.item.title
                shortText: root.item.short_content
            }
        }
    }
}
