import QtQuick
import Quillmere

// Scrolls vertically when its content does not fit. A flickable keeps its position when its own size changes,
// as on a turn of the device, and so could show nothing but the space past the content's end, or stop
// scrolling while out there. This one stays within its content, and goes back to where the guest left it once
// the content is long enough again: on a turn, a picture decoded anew for its size is short for a while.
Flickable {
    id: root

    property real _wantedY: 0
    // The sizes as last heard of: Qt moves the content itself when its height changes, before it says so.
    property real _seenContentHeight: 0
    property real _seenHeight: 0
    property bool _keeping: false

    function keepWithinContent() {
        _seenContentHeight = contentHeight;
        _seenHeight = height;
        const y = Math.min(_wantedY, originY + Math.max(0, contentHeight - height));
        if (y === contentY)
            return;
        if (y < contentY)
            cancelFlick();
        _keeping = true;
        contentY = y;
        _keeping = false;
    }

    // For new content, which begins at its top however far the guest had read of the old.
    function showTop() {
        _wantedY = originY;
        keepWithinContent();
    }

    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    onContentYChanged: {
        if (!_keeping && contentHeight === _seenContentHeight && height === _seenHeight)
            _wantedY = contentY;
    }
    onContentHeightChanged: keepWithinContent()
    onHeightChanged: keepWithinContent()
    Component.onCompleted: keepWithinContent()

    TransitionMarker { running: root.flicking }
}
