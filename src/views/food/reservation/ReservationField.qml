import QtQuick
import Quillmere

// A caption above a one-line input. Return moves on to the next field, as Tab does.
Column {
    id: root

    // The input's object name.
    property alias name: field.objectName
    property alias caption: captionLabel.text
    property alias input: field
    property alias text: field.text
    property alias inputMethodHints: field.inputMethodHints

    signal edited(string text)

    width: parent.width
    spacing: Theme.dp(3)

    QMLabel { id: captionLabel; width: parent.width; font.pixelSize: Theme.smallSize; color: Theme.mutedText }

    QMTextInput {
        id: field

        width: parent.width
        Accessible.name: captionLabel.text
        EnterKey.type: Qt.EnterKeyNext
        onTextEdited: root.edited(text)
        Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    }
}
