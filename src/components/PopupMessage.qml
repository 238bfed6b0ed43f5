import QtQuick
import QtQuick.Layouts
import Quillmere

// What an alert and a confirm share: a message that scrolls when it must, above a row of buttons.
Item {
    id: root

    required property CustomPopupWindowBase popupWindow
    property alias text: messageLabel.text
    property string contentSize: "medium"
    default property alias buttons: buttonRow.data

    readonly property real gap: 2 * ApplicationInterfaceConstants.PopupAlertGap

    implicitHeight: Math.max(scroller.implicitHeight, Theme.dp(40)) + gap + buttonRow.height
                    + ApplicationInterfaceConstants.PopupAlertPadding

    Scroller {
        id: scroller
        width: parent.width
        height: buttonRow.y - root.gap

        Paragraph {
            id: messageLabel
            objectName: "messageLabel"
            font.pixelSize: root.contentSize === "smaller" ? Theme.smallSize : Theme.bodySize
        }
    }

    RowLayout {
        id: buttonRow
        y: parent.height - height - ApplicationInterfaceConstants.PopupAlertPadding
        width: parent.width
        spacing: ApplicationInterfaceConstants.PopupAlertGap
    }
}
