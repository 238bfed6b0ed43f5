import QtQuick
import QtQuick.Layouts
import Quillmere

ColumnLayout {
    objectName: "firstRunContent"
    spacing: ApplicationInterfaceConstants.FirstRunContentGap

    Heading { Layout.fillWidth: true; text: qsTrId("FIRST_RUN_TITLE") }

    Scroller {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Paragraph { text: qsTrId("FIRST_RUN_TEXT") }
    }

    PlainButton {
        objectName: "firstRunButton"
        Layout.fillWidth: true
        Layout.bottomMargin: ApplicationInterfaceConstants.contentPaddingLeftRightExtra
        text: qsTrId("FIRST_RUN_BUTTON")
        onClicked: FirstRunManager.closeFirstRunWindow()
    }
}
