#pragma once

#include <QQmlListProperty>
#include <QQuickItem>

/// A row of text tabs above an area that shows the content of one of them. It builds its own look, so a
/// class can derive from it.
class TabsContainer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> tabs READ tabs)
    Q_PROPERTY(int activeIndex READ activeIndex WRITE setActiveIndex NOTIFY activeIndexChanged)
    Q_PROPERTY(int numTabs READ numTabs NOTIFY labelsChanged)
    Q_PROPERTY(QStringList labels MEMBER _labels NOTIFY labelsChanged)
public:
    explicit TabsContainer(QQuickItem *parent = nullptr);

    /// The item fills the content area. Throws `std::invalid_argument` unless it is an `ITabsContainerItem`.
    void addTab(QQuickItem *item);
    /// Throws `std::logic_error`: tabs stay.
    [[noreturn]] void removeTab(QQuickItem *item);
    /// For a layout: each item that it lists is added as a tab.
    QQmlListProperty<QQuickItem> tabs();

    int numTabs() const { return static_cast<int>(_items.size()); }
    /// -1 without tabs.
    int activeIndex() const { return _activeIndex; }
    /// An index that has no tab is ignored.
    void setActiveIndex(int index);

signals:
    void addingTab();
    /// Once for each tab whenever it arrives on the stage.
    void addedTab();
    void activeIndexChanged();
    void labelsChanged();

protected:
    void componentComplete() override;

private:
    void announceTabsOnArrival();

    QQuickItem *_contentArea;
    QList<QQuickItem *> _items;
    /// Listed by a layout that has not yet given them their labels.
    QList<QQuickItem *> _declared;
    QStringList _labels;
    int _activeIndex = -1;
    bool _onStage = false;
};
