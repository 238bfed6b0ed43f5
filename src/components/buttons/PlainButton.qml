import Quillmere

TapButton {
    id: root

    contentItem: QMButtonSkin { hostComponent: root }
}
