import QtQuick
import QtQuick.Templates as T
import Quillmere

// One line of text. Disabled, it keeps its text but shows only its border.
T.TextField {
    id: root

    readonly property QMTextInputSkinBase skin: QM.isPhone ? phoneSkin : tabletSkin

    implicitWidth: skin.implicitWidth
    implicitHeight: skin.implicitHeight
    leftPadding: skin.textInset
    rightPadding: skin.textInset
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.text : "transparent"
    selectionColor: Theme.selectedGreen
    selectedTextColor: "white"
    font { family: Application.font.family; pixelSize: root.skin.fontSize; weight: Theme.qmFontRegular }
    Accessible.role: Accessible.EditableText

    // One item behind the text: with a hidden one beside it there, Qt 6.4 draws the skin over the text.
    Item {
        anchors.fill: parent
        z: -1

        QMTextInputPhoneSkin {
            id: phoneSkin

            hostComponent: root
            visible: QM.isPhone
        }

        QMTextInputTabletSkin {
            id: tabletSkin

            hostComponent: root
            visible: !QM.isPhone
        }
    }
}
