import QtQuick

// A picture repeated at its own size from the top-left corner.
Image {
    fillMode: Image.Tile
    horizontalAlignment: Image.AlignLeft
    verticalAlignment: Image.AlignTop
    smooth: false
}
