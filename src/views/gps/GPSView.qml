pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

GPSViewBase {
    id: root

    objectName: "gpsView"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Scroller {
        anchors { fill: parent; margins: ApplicationInterfaceConstants.contentGap20 }
        spacing: ApplicationInterfaceConstants.contentGap10

        Heading { width: parent.width; text: qsTrId("PUSH_TITLE") }

        Paragraph { text: qsTrId("PUSH_INTRODUCTION") }

        Column {
            id: optionlist
            objectName: "optionlist"
            width: parent.width
            spacing: Theme.hairline

            Repeater {
                model: root.options

                SettingButton {
                    required property gpsOptionRow rowData

                    objectName: rowData.name
                    width: optionlist.width
                    text: rowData.label
                    checked: root.panel.checkedOption === rowData.option
                    enabled: root.panel.optionsEnabled
                    onPressed: root.optionPressed(rowData.option)
                }
            }
        }

        Column {
            id: noteContentGroup
            objectName: "noteContentGroup"
            width: parent.width
            topPadding: ApplicationInterfaceConstants.contentGap10
            spacing: Theme.dp(4)

            Paragraph {
                objectName: "parkText"
                color: Theme.darkGreen
                font.weight: Theme.qmFontStrong
                text: root.panel.parkText
            }

            Paragraph {
                objectName: "fixText"
                visible: root.panel.hAcc > 0
                color: Theme.mutedText
                font.pixelSize: Theme.smallSize
                text: qsTrId("PUSH_LAST_POSITION").arg(root.panel.latitude.toFixed(5))
                                                  .arg(root.panel.longitude.toFixed(5))
                                                  .arg(Math.round(root.panel.hAcc))
            }
        }
    }
}
