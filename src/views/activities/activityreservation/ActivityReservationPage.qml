import QtQuick
import QtWebView
import Quillmere

// The activity's page. It loads on demand: the first web view is costly.
Item {
    id: root

    property string html
    property bool loaded: false

    objectName: "activityReservationPage"
    // In view once the page has loaded.
    visible: loaded
    onHtmlChanged: view.loadHtml(html)

    WebView {
        id: view

        // Laid out in design units and magnified, as a phone does.
        width: root.width / scale
        height: root.height / scale
        scale: ScreenUtils.scaleFactor
        transformOrigin: Item.TopLeft
        onLoadingChanged: request => root.loaded = request.status === WebView.LoadSucceededStatus
    }
}
