#pragma once

#include "ui/ViewNavigator.h"

/// A change of the selected tab. The old index of the first selection is -1.
struct IndexChangeEvent {
    int oldIndex = -1;
    int newIndex = -1;
    /// Set by a listener of `changing` to keep the old tab.
    bool cancelled = false;
};

/// Shows one of the view navigators that its layout declares as its children; it starts with the first.
/// The tab bar is a skin that the layout places beside it.
class TabbedViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QVariant tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(bool tabBarVisible READ isTabBarVisible NOTIFY tabBarVisibleChanged)
public:
    using QQuickItem::QQuickItem;

    int selectedIndex() const { return _selectedIndex; }
    /// Takes effect before the next frame; of several calls only the last counts. A tab that does not exist
    /// is ignored.
    Q_INVOKABLE void setSelectedIndex(int index);
    /// What a tab button calls when it is tapped.
    Q_INVOKABLE void tapTab(int index);

    /// The navigators, as a model for the tab bar.
    QVariant tabs() const { return QVariant::fromValue(QObjectList(_navigators.begin(), _navigators.end())); }
    ViewNavigator *navigatorAt(int index) const { return _navigators.value(index); }
    ViewNavigator *selectedNavigator() const { return navigatorAt(_selectedIndex); }
    /// The top screen of the selected tab, or null.
    View *activeView() const;
    /// What the active screen asks for.
    bool isTabBarVisible() const { return _tabBarVisible; }

signals:
    /// Before the tap selects the tab, also when it is the selected one.
    void tabTapped(int index);
    void changing(IndexChangeEvent *event);
    void change(const IndexChangeEvent &event);
    void selectedIndexChanged();
    void tabsChanged();
    void tabBarVisibleChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    void followActiveView();

    QList<ViewNavigator *> _navigators;
    int _selectedIndex = -1;
    std::optional<int> _proposedIndex;
    bool _tabBarVisible = true;
    TransitionMarker _marker;
};
