import QtQuick
import Quillmere

// The home or back button of a section screen.
ActionBarButton {
    required property QMBaseView view

    readonly property bool goesBack: view.actionBarButtonMode === QMBaseView.ActionBarButtonModeBack

    objectName: "actionBarButton"
    visible: view.actionBarButtonVisible
    text: goesBack ? qsTrId("BUTTON_BACK") : qsTrId("BUTTON_HOME")
    icon.source: goesBack ? QMSharedGraphics.backButtonIconClass : QMBaseViewIconGraphics.homeIcon
    onClicked: view.buttonClickHandler()
}
