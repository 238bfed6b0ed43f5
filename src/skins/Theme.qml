pragma Singleton
import QtQuick
import Quillmere

// The style sheet: colours and type sizes.
QtObject {
    readonly property color darkGreen: "#005D2F"
    readonly property color lightGreen: "#7AB51D"
    readonly property color selectedGreen: "#457943"
    readonly property color paleGreen: "#EEF5E4"
    readonly property color grey: "#DBDADA"
    readonly property color tabBorder: "#CECECE"
    readonly property color paper: "#F5F6F2"
    readonly property color text: "#454545"
    readonly property color mutedText: "#6F736E"
    readonly property color scrim: "#99101A12"

    // Weights of the application's font.
    readonly property int qmFontLight: Font.Light
    readonly property int qmFontRegular: Font.Normal
    readonly property int qmFontStrong: Font.DemiBold

    readonly property int captionSize: dp(11)
    readonly property int smallSize: dp(12)
    readonly property int bodySize: dp(14)
    readonly property int titleSize: dp(18)
    readonly property int headingSize: dp(24)

    readonly property int hairline: dp(1)

    // A design size in whole pixels.
    function dp(designSize: real): real {
        return Math.round(designSize * ScreenUtils.scaleFactor)
    }
}
