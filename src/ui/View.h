#pragma once

#include <QQuickItem>

class ViewNavigator;
Q_MOC_INCLUDE("ui/ViewNavigator.h")

/// A screen of a `ViewNavigator`, together with what the action bar above it shows.
/// Its view data are properties, given to the navigator and set before `initialize`.
class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)
    /// Shown in the middle of the action bar in place of the title.
    Q_PROPERTY(QQuickItem *titleContent MEMBER _titleContent NOTIFY titleContentChanged)
    Q_PROPERTY(QQuickItem *navigationContent MEMBER _navigationContent NOTIFY navigationContentChanged)
    Q_PROPERTY(QQuickItem *actionContent MEMBER _actionContent NOTIFY actionContentChanged)
    Q_PROPERTY(bool actionBarVisible MEMBER _actionBarVisible NOTIFY actionBarVisibleChanged)
    Q_PROPERTY(bool tabBarVisible MEMBER _tabBarVisible NOTIFY tabBarVisibleChanged)
    Q_PROPERTY(ViewNavigator *navigator MEMBER _navigator NOTIFY navigatorChanged)
public:
    using QQuickItem::QQuickItem;

    ViewNavigator &navigator() const { return *_navigator; }
    bool isTabBarVisible() const { return _tabBarVisible; }
    /// From `viewActivate` to `viewDeactivate`.
    bool isActive() const { return _active; }

signals:
    void titleChanged();
    void titleContentChanged();
    void navigationContentChanged();
    void actionContentChanged();
    void actionBarVisibleChanged();
    void tabBarVisibleChanged();
    void navigatorChanged();

protected:
    /// Once, when the layout is complete.
    virtual void initialize() {}
    /// Each time the screen comes on the stage as its navigator's active one, before it slides in.
    virtual void viewActivate() {}
    /// Each time that ends, before it slides out.
    virtual void viewDeactivate() {}
    /// Each time it is out of sight after that.
    virtual void removedFromStage() {}

    /// Each fills its side of the action bar, unless the layout did.
    void setDefaultNavigationContent(const QString &layout);
    void setDefaultActionContent(const QString &layout);

private:
    friend class ViewNavigator;

    QQuickItem *createBarContent(const QString &layout);

    QString _title;
    QQuickItem *_titleContent = nullptr;
    QQuickItem *_navigationContent = nullptr;
    QQuickItem *_actionContent = nullptr;
    bool _actionBarVisible = true;
    bool _tabBarVisible = true;
    bool _active = false;
    ViewNavigator *_navigator = nullptr;
};
