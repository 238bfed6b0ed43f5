import QtQuick
import Quillmere

CustomCalloutButton {
    id: root

    required property QMBaseView view

    objectName: "settingsMenu"
    implicitWidth: button.implicitWidth
    listName: "settingsList"
    rows: view.settingsRows
    onChosen: index => root.view.handleSettingSelected(index)

    ActionBarButton {
        id: button
        anchors.fill: parent
        text: qsTrId("BUTTON_SETTINGS")
        icon.source: Pictures.image("topbar/icon_settings")
        onClicked: root.openDropDown()
    }
}
