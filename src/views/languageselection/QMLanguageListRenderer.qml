import QtQuick
import Quillmere

QMListSimpleIconRenderer {
    required property languageRow rowData

    objectName: "language_" + rowData.localization
    implicitHeight: ApplicationInterfaceConstants.LanSelectRendererHeight
                    + 2 * ApplicationInterfaceConstants.LanSelectRendererGroupGap
    labelLeft: ApplicationInterfaceConstants.LanSelectRendererGroupPadding
               + ApplicationInterfaceConstants.LanSelectRendererLabelLeft
    text: rowData.name
    icon.source: rowData.icon

    Rectangle { width: parent.width; height: Theme.hairline; color: Theme.grey; opacity: 0.6 }
}
