import QtQuick
import QtQuick.Templates as T
import Quillmere

// What the looks of the app's buttons share.
QMSkinBase {
    required property T.AbstractButton hostComponent

    opacity: !hostComponent.enabled ? 0.5 : hostComponent.down ? 0.8 : 1
}
