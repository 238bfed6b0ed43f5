import QtQuick
import Quillmere

SystemQuestionBase {
    id: root

    objectName: "systemQuestion"

    SystemDialog {
        message: root.message

        SystemButton { objectName: "systemCancelButton"; text: "Cancel"; onClicked: root.answer(false) }
        SystemButton { objectName: "systemAcceptButton"; text: root.acceptText; onClicked: root.answer(true) }
    }
}
