import QtQuick
import Quillmere

// A row of a list of options, of which one is checked. A tap only reports; its user sets `checked`.
TapButton {
    id: root

    property alias labelText: root.text

    implicitHeight: ApplicationInterfaceConstants.SettingButtonHeight
    leftPadding: ApplicationInterfaceConstants.contentPaddingLeftRightExtra
    rightPadding: ApplicationInterfaceConstants.contentPaddingLeftRight
    Accessible.role: Accessible.RadioButton

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: root.checked ? "#B3D58F" : Theme.grey }
        }
    }

    contentItem: Item {
        opacity: root.enabled ? 1 : 0.5

        QMLabel {
            anchors { fill: parent; rightMargin: ApplicationInterfaceConstants.SettingCheckImageDimension }
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: root.text
        }

        Image {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            source: SettingButtonIconGraphics.vinkje
            opacity: root.checked ? 1 : 0.1
        }
    }
}
