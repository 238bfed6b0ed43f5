import Quillmere

ActionBarButton {
    objectName: "backButton"
    text: qsTrId("BUTTON_BACK")
    icon.source: QMSharedGraphics.backButtonIconClass
}
