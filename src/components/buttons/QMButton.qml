import QtQuick
import Quillmere

// The app's push button. Its type gives it a look and a size:
// "small", "small_custom", "big", "blanco", "social" or "icon_only".
TapButton {
    id: root

    property string type: "small"
    property alias label: root.text
    // The user's, to tell buttons apart.
    property string name

    contentItem: QMButtonLook { hostComponent: root; type: root.type }
}
