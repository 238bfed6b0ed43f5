import QtQuick
import Quillmere

// What a view navigator puts around each screen.
Rectangle {
    id: root

    required property View hostComponent

    Slot {
        anchors { fill: parent; topMargin: actionBar.visible ? actionBar.height : 0 }
        content: root.hostComponent
        clip: true
    }

    QMActionBarSkin {
        id: actionBar
        objectName: "actionBar"
        hostComponent: root.hostComponent
        width: parent.width
        visible: root.hostComponent.actionBarVisible
    }
}
