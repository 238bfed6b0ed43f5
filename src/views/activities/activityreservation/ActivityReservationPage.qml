import Quillmere

// The activity's page. It loads on demand: the first web view is costly.
ActivityWebPage {
    objectName: "activityReservationPage"
    // In view once the page has loaded.
    visible: loaded
}
