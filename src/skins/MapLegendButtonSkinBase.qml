import QtQuick
import QtQuick.Templates as T
import Quillmere

// The arrow on the legend's tab. A legend that handles the presses itself sets the button's `down`.
Image {
    required property T.AbstractButton hostComponent

    width: ApplicationInterfaceConstants.MapLegendButtonSize
    height: ApplicationInterfaceConstants.MapLegendButtonSize
    opacity: hostComponent.down ? 0.5 : 1
}
