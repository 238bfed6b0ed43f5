import QtQuick
import Quillmere

// Scrolls vertically when its content does not fit. A flickable keeps its position when its content or its own
// size changes, as on a turn of the device, and so could show nothing but the space past the content's end, or
// stop scrolling while out there; this one moves back within its content at once.
Flickable {
    id: root

    function keepWithinContent() {
        const last = originY + Math.max(0, contentHeight - height);
        if (contentY <= last)
            return;
        cancelFlick();
        contentY = last;
    }

    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    onContentHeightChanged: keepWithinContent()
    onHeightChanged: keepWithinContent()

    TransitionMarker { running: root.flicking }
}
