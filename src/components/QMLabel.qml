import QtQuick
import Quillmere

// All text is shown through this: Qt would otherwise guess at markup and fetch the pictures it names.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: Theme.text
    font { pixelSize: Theme.bodySize; weight: Theme.qmFontRegular }
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
