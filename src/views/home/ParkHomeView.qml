import Quillmere

QMBaseView {
    title: qsTrId("BUTTON_HOME")
}
