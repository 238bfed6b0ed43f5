#pragma once

#include <QQuickItem>

/// An activity's page in a web view. A link leaves the view for the system, as every other link of the app
/// does: a page that replaced the activity's own inside the view would run free of its ban on scripts, with
/// no way back but closing.
class ActivityWebPage : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityWebPageBase)
public:
    using QQuickItem::QQuickItem;

    /// Whether a load of the view is a link away from the page rather than the page itself.
    Q_INVOKABLE static bool isLink(const QUrl &url);
    /// Hands the link to the system, and has the layout stop the link's load.
    Q_INVOKABLE void follow(const QUrl &url);

signals:
    void pageLeft();
};
