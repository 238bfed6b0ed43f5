import Quillmere

QMBaseView {
    title: qsTrId("VIEW_FOOD")
}
