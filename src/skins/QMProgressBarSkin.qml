import QtQuick
import QtQuick.Templates as T
import Quillmere

Rectangle {
    id: track

    required property T.ProgressBar hostComponent

    radius: height / 2
    color: Theme.grey

    Rectangle {
        id: bar
        objectName: "bar"
        width: track.hostComponent.position * track.width
        height: track.height
        radius: track.radius
        color: Theme.lightGreen
    }
}
