pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Pdf
import Quillmere

// The pages one below the other; a double tap magnifies them.
ListView {
    id: root

    required property ViewerScreenBase viewer
    required property url file
    property bool magnified: false

    readonly property real pageWidth: Math.min(width - 2 * spacing, Theme.dp(760)) * (magnified ? 2 : 1)

    contentWidth: Math.max(width, pageWidth + 2 * spacing)
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.StopAtBounds
    spacing: Theme.dp(8)
    topMargin: spacing
    bottomMargin: spacing
    // The pages come once the list has its place and the page width follows it. A page made before had a
    // height below zero, and on growing to its real height it pushed the start upwards: a page taller than
    // the window opened at its end.
    model: pageWidth > 0 && height > 0 ? pdf.pageCount : 0

    Component.onCompleted: pdf.pageCount > 0 ? viewer.pageShown() : viewer.pageFailed()

    PdfDocument { id: pdf; source: root.file }

    delegate: MouseArea {
        id: page

        required property int index
        readonly property size points: pdf.pagePointSize(index)

        width: root.contentWidth
        height: Math.round(root.pageWidth * points.height / Math.max(1, points.width))
        onDoubleClicked: root.magnified = !root.magnified

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.pageWidth
            height: parent.height

            PdfPageImage {
                anchors.fill: parent
                document: pdf
                currentFrame: page.index
                sourceSize.width: Math.max(1, width)
            }
        }
    }
}
