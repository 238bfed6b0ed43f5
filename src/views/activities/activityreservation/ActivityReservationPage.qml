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

        // The page magnifies itself by the density: a web view drawn with a scale lands beside its place
        // and blurs.
        anchors.fill: parent
        onLoadingChanged: request => root.loaded = request.status === WebView.LoadSucceededStatus
    }
}
