import QtQuick
import QtQuick.Templates as T
import Quillmere

// An arrow on a white disc, which shows on a light and on a dark column header.
QMSkinBase {
    id: root

    required property T.AbstractButton hostComponent
    required property string picture

    anchors.fill: parent
    opacity: !hostComponent.enabled ? 0.5 : hostComponent.down || hostComponent.hovered ? 0.8 : 1

    Rectangle {
        anchors { fill: parent; margins: Theme.dp(3) }
        radius: width / 2
        color: "white"
    }

    Image {
        anchors.centerIn: parent
        source: Pictures.image("components/paging/" + root.picture)
    }
}
