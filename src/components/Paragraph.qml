import QtQuick
import Quillmere

// Running text, as wide as its parent.
QMLabel {
    width: parent.width
    wrapMode: Text.Wrap
    lineHeight: 1.1
}
