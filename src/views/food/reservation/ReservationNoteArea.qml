import QtQuick
import QtQuick.Templates as T
import Quillmere

// The guest's note, over several lines. Tab leaves it for the next control.
Column {
    id: root

    property alias name: area.objectName
    property alias text: area.text
    property Item nextItem

    signal edited(string text)

    width: parent.width
    spacing: Theme.dp(3)

    QMLabel {
        width: parent.width
        text: qsTrId("FOOD_RESERVATION_FORM_NOTE")
        font.pixelSize: Theme.smallSize
        color: Theme.mutedText
    }

    T.TextArea {
        id: area

        width: parent.width
        implicitHeight: Math.max(Theme.dp(70), contentHeight + topPadding + bottomPadding)
        padding: Theme.dp(8)
        wrapMode: TextEdit.Wrap
        color: enabled ? Theme.text : Theme.mutedText
        selectionColor: Theme.selectedGreen
        selectedTextColor: "white"
        font { family: Application.font.family; pixelSize: Theme.bodySize }
        Accessible.name: qsTrId("FOOD_RESERVATION_FORM_NOTE")
        KeyNavigation.priority: KeyNavigation.BeforeItem
        KeyNavigation.tab: root.nextItem
        onTextChanged: root.edited(text)

        background: Rectangle {
            radius: Theme.dp(4)
            color: "white"
            border { width: 1; color: area.activeFocus ? Theme.darkGreen : "#B5B8B2" }
        }
    }
}
