import QtQuick
import Quillmere

AboutContentBase {
    id: root

    objectName: "aboutContent"

    Heading {
        id: heading
        width: parent.width
        text: qsTrId("ABOUT_CONTENT_TITLE")
    }

    Scroller {
        anchors { fill: parent; topMargin: heading.height + ApplicationInterfaceConstants.contentGap10 }
        spacing: ApplicationInterfaceConstants.contentGap20

        Paragraph { text: root.aboutText }

        Paragraph {
            bottomPadding: ApplicationInterfaceConstants.contentGap10
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
            text: qsTrId("ABOUT_CONTENT_TEXT2")
        }
    }
}
