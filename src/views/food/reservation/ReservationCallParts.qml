import QtQuick
import Quillmere

// A line of text above the call button where the device can call, and the number as text where it cannot.
Column {
    id: root

    required property ReservationCall call
    property alias intro: introText.text

    spacing: ApplicationInterfaceConstants.ReserervationCallFormSpacing

    Paragraph { id: introText; visible: text !== "" }

    QMButton {
        id: callButton

        objectName: "callButton"
        width: parent.width
        visible: root.call.known && root.call.supported
        label: root.call.text
        icon.source: ReservationCallContentIconGraphics.iconPhone
        onClicked: root.call.call()
    }

    Row {
        id: callTextGroup

        objectName: "callTextGroup"
        width: parent.width
        visible: root.call.known && !root.call.supported
        spacing: Theme.dp(8)

        Image {
            id: phoneIcon

            source: ReservationCallContentIconGraphics.iconPhoneGreen
            width: Theme.dp(24)
            height: width
            fillMode: Image.PreserveAspectFit
        }

        // A long number wraps rather than run past the window's edge.
        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: callTextGroup.width - phoneIcon.width - callTextGroup.spacing
            wrapMode: Text.Wrap
            text: root.call.text
            color: Theme.darkGreen
            font.weight: Theme.qmFontStrong
        }
    }
}
