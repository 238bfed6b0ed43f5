import QtQuick

// The base of the app's skins. Each declares `hostComponent`, the component it draws, with that one's type.
Item {}
