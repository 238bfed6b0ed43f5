import QtQuick
import Quillmere

// The view navigator of one tab, with what its tab button shows. The icons are picture names.
ViewNavigator {
    property string label
    property string activeIcon
    property string inactiveIcon
    property bool tabButtonVisible: true
}
