pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

FoodWelcomeBase {
    id: root

    FoodPage {
        id: page
        anchors.fill: parent
        fillerImage: root.fillerImage

        NewImageHeader {
            objectName: "imageHeader"
            width: page.headerWidth
            anchors.horizontalCenter: parent.horizontalCenter
            images: root.imageList
        }

        FoodText {
            objectName: "contentLabel"
            text: root.contentText
        }

        Flow {
            id: contentButtonContainer
            objectName: "contentButtonContainer"
            x: FoodViewConstants._contentGap
            width: parent.width - 2 * x
            spacing: FoodViewConstants._contentGap
            bottomPadding: FoodViewConstants._contentGap

            Repeater {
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
