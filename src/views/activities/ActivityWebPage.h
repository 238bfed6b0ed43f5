#pragma once

#include <QQuickItem>

/// An activity's page in a web view. A link leaves the view for the system, as every other link of the app
/// does: a page that replaced the activity's own inside the view would run free of its ban on scripts, with
/// no way back but closing.
class ActivityWebPage : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityWebPageBase)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
public:
    using QQuickItem::QQuickItem;

    bool isLoaded() const { return _loaded; }

    /// What the view reports of a load: the page's own, or a link that goes to the system.
    Q_INVOKABLE void loadingChanged(const QUrl &url, bool started, bool succeeded);

signals:
    void loadedChanged();
    /// The layout stops the link's load.
    void pageLeft();
    /// The layout shows the activity's page again.
    void pageWanted();

private:
    bool _loaded = false;
};
