import QtQuick
import Quillmere

// A list row of an icon and a label.
TapButton {
    id: root

    property real labelLeft: ApplicationInterfaceConstants.SimpleListIconGroupLabelLeft

    implicitHeight: ApplicationInterfaceConstants.SimpleListIconHeight
    background: Rectangle { color: root.down ? Theme.paleGreen : "white" }

    contentItem: Item {
        Image {
            x: ApplicationInterfaceConstants.SimpleListIconGroupPadding
            anchors.verticalCenter: parent.verticalCenter
            source: root.icon.source
        }

        QMLabel {
            anchors {
                fill: parent
                leftMargin: root.labelLeft
                rightMargin: ApplicationInterfaceConstants.SimpleListIconGroupGap
            }
            verticalAlignment: Text.AlignVCenter
            text: root.text
        }
    }
}
