import Quillmere

QMButtonSkinSmall {
    leftCap: "button_grey_left"
    middle: "button_grey_middle"
    rightCap: "button_grey_right"
    labelColor: Theme.text
}
