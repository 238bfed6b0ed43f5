pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

SocialMediaGroupBase {
    id: root

    width: parent ? parent.width : 0
    implicitHeight: socialMediaButtonGroup.height

    Row {
        id: socialMediaButtonGroup
        objectName: "socialMediaButtonGroup"
        spacing: ApplicationInterfaceConstants.contentGap10

        Repeater {
            model: root.buttons

            QMButton {
                required property namedButton rowData

                objectName: rowData.name
                name: rowData.name
                type: "social"
                label: rowData.label
                icon.source: Pictures.image(rowData.icon)
                onReleased: root.onSocialMediaButtonClicked(name)
            }
        }
    }
}
