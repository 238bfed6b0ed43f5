import QtQuick
import Quillmere

// A soft shadow around the rectangle that it fills.
QMSkinBase {
    id: root

    readonly property int shadowFix: 2
    readonly property int reach: 12

    BorderImage {
        anchors {
            fill: parent
            margins: -root.reach
            topMargin: root.shadowFix - root.reach
            bottomMargin: -root.shadowFix - root.reach
        }
        border { left: 2 * root.reach; top: 2 * root.reach; right: 2 * root.reach; bottom: 2 * root.reach }
        source: Pictures.picture("shadowbox")
    }
}
