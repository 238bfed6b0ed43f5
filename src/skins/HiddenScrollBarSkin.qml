import QtQuick.Templates as T

// A scroll bar that draws nothing and leaves all touches to its scroller.
T.ScrollBar {
    interactive: false
}
