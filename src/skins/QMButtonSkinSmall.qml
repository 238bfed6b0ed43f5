import Quillmere

QMButtonSkin {
    shiftsIcon: true
}
