import QtQuick
import QtQuick.Templates as T

// The base of everything that is tapped. It is as large as its `contentItem` asks and reads out its text.
T.AbstractButton {
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: text
}
