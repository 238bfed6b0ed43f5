import QtQuick
import QtQuick.Templates as T
import Quillmere

QMSkinBase {
    id: root

    required property T.AbstractButton hostComponent

    Image {
        anchors.centerIn: parent
        source: Pictures.image(root.hostComponent.down ? "components/popup/popup_close_button_over"
                                                       : "components/popup/popup_close_button")
    }
}
