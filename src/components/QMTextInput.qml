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
