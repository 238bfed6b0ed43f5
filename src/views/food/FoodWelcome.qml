pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

FoodWelcomeBase {
    id: root

    FoodPage {
        id: page
        anchors.fill: parent
        fillerImage: root.fillerImage
        header: imageHeader

        NewImageHeader {
            id: imageHeader
            objectName: "imageHeader"
            width: page.headerWidth
            anchors.horizontalCenter: parent.horizontalCenter
            images: root.imageList
        }

        FoodText {
            objectName: "contentLabel"
            text: root.contentText
        }

        // Centred, in one row when they fit, else in rows of equal length.
        Grid {
            id: contentButtonContainer

            readonly property real room: parent.width - 2 * FoodViewConstants._contentGap
            readonly property int fitting: Math.max(1, Math.floor((room + spacing)
                                                                  / (FoodViewConstants._smallButtonWidth + spacing)))
            readonly property int rowCount: Math.max(1, Math.ceil(sectionButtons.count / fitting))

            objectName: "contentButtonContainer"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: Math.max(1, Math.ceil(sectionButtons.count / rowCount))
            spacing: FoodViewConstants._contentGap
            bottomPadding: FoodViewConstants._contentGap

            Repeater {
                id: sectionButtons
                model: root.sectionButtons

                QMButton {
                    required property namedButton rowData

                    objectName: rowData.name
                    type: "small"
                    name: rowData.name
                    label: rowData.label
                    icon.source: Pictures.image(rowData.icon)
                    onReleased: root.onButtonReleased(name)
                }
            }
        }
    }
}
