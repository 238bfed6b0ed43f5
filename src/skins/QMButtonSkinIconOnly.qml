import QtQuick
import Quillmere

// Without a label the icon may be as wide as the button, for a word mark.
QMButtonSkinSmall {
    iconBox: Qt.size(hasLabel ? Theme.dp(24) : width - 2 * padding,
                     ApplicationInterfaceConstants.QMButtonSmallIconDimension)
}
