import QtQuick
import QtQuick.Templates as T
import Quillmere

QMSkinBase {
    id: root

    required property T.AbstractButton hostComponent

    opacity: hostComponent.enabled ? 1 : 0.5

    Image {
        anchors.centerIn: parent
        source: Pictures.image(root.hostComponent.down ? "topbar/topbar_button_highlight_bg"
                                                       : "topbar/topbar_button_bg")
    }

    Image {
        id: iconDisplay
        anchors.centerIn: parent
        source: root.hostComponent.icon.source
    }
}
