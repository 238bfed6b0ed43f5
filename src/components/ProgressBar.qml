import QtQuick
import QtQuick.Templates as T
import Quillmere

T.ProgressBar {
    id: root

    property alias minimum: root.from
    property alias maximum: root.to

    implicitWidth: ApplicationInterfaceConstants.ProgressBarMinWidth
    implicitHeight: ApplicationInterfaceConstants.ProgressBarMinHeight
    contentItem: QMProgressBarSkin { hostComponent: root }
}
