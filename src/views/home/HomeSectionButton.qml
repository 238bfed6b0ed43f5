import QtQuick
import Quillmere

// A round section picture with its name below, which opens that section.
TapButton {
    id: root

    required property url picture

    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    topPadding: Theme.dp(6)
    bottomPadding: Theme.dp(6)

    Column {
        id: column

        y: root.topPadding
        width: root.width
        spacing: Theme.dp(6)
        opacity: root.down ? 0.6 : 1

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ApplicationInterfaceConstants.HomeButtonHeight
            height: width
            source: root.picture
        }

        QMLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            color: Theme.darkGreen
            font.pixelSize: Theme.smallSize
        }
    }
}
