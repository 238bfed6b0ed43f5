import Quillmere

QMBaseView {
    title: qsTrId("MORE_INFO_OPTION_PARK")
}
