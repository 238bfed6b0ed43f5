import QtQuick
import Quillmere

CustomPopupWindowBase {
    id: root

    readonly property real margin: ApplicationInterfaceConstants.PopupAlertPadding
    readonly property real contentTop: contentTopOffset !== 0 ? contentTopOffset
        : topContentPadding + Math.max(verticalContentPadding,
                                       titlesVisible ? titlesGroup.y + titlesGroup.height + Theme.dp(6) : 0)
    // A window that grows with its content stays clear of the action bar.
    readonly property real naturalHeight: Math.min(
        contentTop + contentGroup.implicitHeight + ApplicationInterfaceConstants.PopupContentGroupBottom,
        height - ApplicationInterfaceConstants.ActionBarMinHeight - 2 * margin)

    objectName: "popupWindow"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    // Presses on the window's blank parts must not reach what lies below.
    MouseArea {
        id: popupContainer
        objectName: "popupContainer"
        anchors.centerIn: parent
        width: Math.round(Math.min(root.popupWidth, root.width - 2 * root.margin))
        height: Math.round(isNaN(root.popupHeight) ? root.naturalHeight
                                                   : Math.min(root.popupHeight, root.height - 2 * root.margin))
        onWheel: wheel => wheel.accepted = true

        Rectangle { anchors.fill: parent; radius: ApplicationInterfaceConstants.PopupContainerRadius }

        Column {
            id: titlesGroup
            objectName: "titlesGroup"
            x: Math.max(root.horizontalContentPadding, ApplicationInterfaceConstants.contentGap20)
            y: ApplicationInterfaceConstants.PopupTitlesGroupTop
            width: parent.width - 2 * x
            visible: root.titlesVisible

            Paragraph {
                id: title1Label
                objectName: "title1Label"
                visible: text !== ""
                maximumLineCount: 3
                lineHeight: 1
                color: Theme.darkGreen
                font.pixelSize: Theme.titleSize
                text: root.title
            }

            Paragraph {
                id: title2Label
                objectName: "title2Label"
                visible: text !== ""
                color: Theme.mutedText
                text: root.title2
            }
        }

        Slot {
            id: contentGroup
            objectName: "contentGroup"
            anchors {
                fill: parent
                leftMargin: root.horizontalContentPadding
                rightMargin: root.horizontalContentPadding
                topMargin: Math.round(root.contentTop)
                bottomMargin: ApplicationInterfaceConstants.PopupContentGroupBottom
            }
            content: root.content
        }
    }

    TapButton {
        id: closeButton
        objectName: "closeButton"
        width: ApplicationInterfaceConstants.PopupCloseButtonDimension
        height: width
        x: Math.min(popupContainer.x + popupContainer.width - width / 2
                    - ApplicationInterfaceConstants.PopupCloseButtonSomeValue, root.width - width)
        y: Math.max(popupContainer.y - height / 2 + ApplicationInterfaceConstants.PopupCloseButtonSomeValue, 0)
        visible: root.showCloseButton
        text: qsTrId("PDF_VIEWER_CLOSE_BUTTON")
        contentItem: QMCloseButtonSkin { hostComponent: closeButton }
        onClicked: root.closeRequested()
    }
}
