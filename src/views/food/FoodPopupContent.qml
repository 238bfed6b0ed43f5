import QtQuick
import QtQuick.Layouts
import Quillmere

FoodPopupContentBase {
    id: root

    readonly property real padding: FoodViewConstants._contentGap
    readonly property real notePadding: Theme.dp(10)

    Scroller {
        id: scrollContainer
        objectName: "scrollContainer"
        anchors.fill: parent
        spacing: root.padding
        // Without header pictures the content keeps its gap below the bar or the window's edge.
        topPadding: imageHeader.height > 0 ? 0 : root.padding

        NewImageHeader {
            id: imageHeader
            objectName: "imageHeader"
            images: root.headerImages
        }

        RowLayout {
            id: iconGroup
            objectName: "iconGroup"
            x: root.padding
            width: parent.width - 2 * x
            height: FoodViewConstants._popupTopIconHeight
            visible: root.iconContainerVisible

            Image {
                objectName: "iconHolder"
                Layout.preferredHeight: FoodViewConstants._popupTopIconHeight
                Layout.preferredWidth: FoodViewConstants._popupTopIconHeight * (implicitHeight > 0 ? implicitWidth / implicitHeight : 1)
                fillMode: Image.PreserveAspectFit
                source: root.icon
            }

            Item { Layout.fillWidth: true }

            QMButton {
                objectName: "menuButton"
                visible: root.hasMenuButton
                label: qsTrId("MENU")
                icon.source: FoodViewIconGraphics.menuIcon
                onClicked: root.menuButtonClicked()
            }
        }

        Heading {
            objectName: "titlesGroup"
            x: root.padding
            width: parent.width - 2 * x
            visible: !root.iconContainerVisible && text !== ""
            text: root.title2
        }

        Text {
            objectName: "contentGroup"
            x: root.padding
            width: parent.width - 2 * x
            // Styled text of a few kept tags only: it has nothing to fetch.
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            lineHeight: 1.1
            color: Theme.text
            font { pixelSize: Theme.bodySize; weight: Theme.qmFontRegular }
            text: root.styledContent
            visible: text !== ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Rectangle {
            objectName: "noteContentGroup"
            x: root.padding
            width: parent.width - 2 * x
            height: visible ? note.implicitHeight + 2 * root.notePadding : 0
            visible: root.noteContent !== ""
            color: Theme.lightGreen
            radius: Theme.dp(3)

            QMLabel {
                id: note
                x: root.notePadding
                y: root.notePadding
                width: parent.width - 2 * root.notePadding
                wrapMode: Text.Wrap
                color: "white"
                text: root.noteContent
            }
        }

        QMButton {
            objectName: "callButton"
            anchors.horizontalCenter: parent.horizontalCenter
            // As wide as its label, up to the window's width: a longer number wraps.
            width: Math.min(implicitWidth, parent.width - 2 * root.padding)
            type: "small_custom"
            visible: root.canCall && root.hasPhoneContent
            label: root.phoneText
            icon.source: Pictures.image("food/IconPhone")
            onClicked: root.callButtonClicked()
        }

        Row {
            id: callTextGroup
            objectName: "callTextGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.canCall && root.hasPhoneContent
            spacing: root.padding

            Image { id: phoneIcon; source: Pictures.image("food/IconPhoneGreen"); anchors.verticalCenter: parent.verticalCenter }

            // Centred while it fits on a line; a long number wraps inside the window.
            QMLabel {
                objectName: "phoneText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, callTextGroup.parent.width - 2 * root.padding - phoneIcon.width - callTextGroup.spacing)
                wrapMode: Text.Wrap
                text: root.phoneText
            }
        }

        Item { width: 1; height: root.padding }
    }
}
