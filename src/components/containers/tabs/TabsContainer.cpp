#include "components/containers/tabs/TabsContainer.h"

#include "components/containers/tabs/ITabsContainerItem.h"
#include "platform/Layouts.h"
#include "platform/Properties.h"

#include <stdexcept>

namespace {

ITabsContainerItem &asTab(QQuickItem *item)
{
    auto *tab = dynamic_cast<ITabsContainerItem *>(item);
    if (!tab)
        throw std::invalid_argument("The content of a tab must be an ITabsContainerItem.");
    return *tab;
}

} // namespace

TabsContainer::TabsContainer(QQuickItem *parent) : QQuickItem(parent), _contentArea(new QQuickItem(this))
{
    connect(this, &QQuickItem::visibleChanged, this, &TabsContainer::announceTabsOnArrival);
    // Not from the window change of the item's own destruction.
    connect(this, &QQuickItem::windowChanged, this, &TabsContainer::announceTabsOnArrival,
            Qt::QueuedConnection);
}

void TabsContainer::componentComplete()
{
    QQuickItem::componentComplete();
    createLayoutItem(
        "TabsContainerSkin", this,
        {{"hostComponent", QVariant::fromValue(this)}, {"contentArea", QVariant::fromValue(_contentArea)}});
    announceTabsOnArrival();
    for (QQuickItem *item : std::exchange(_declared, {}))
        addTab(item);
}

void TabsContainer::addTab(QQuickItem *item)
{
    const QString label = asTab(item).label();
    const bool hadTabs = !_items.isEmpty();
    emit addingTab();

    _items << item;
    _labels << label;
    item->setVisible(!hadTabs);
    if (!item->parent())
        item->setParent(this);
    item->setParentItem(_contentArea);
    fillParent(*item);
    emit labelsChanged();
    if (!hadTabs)
        setAndNotify(this, _activeIndex, 0, &TabsContainer::activeIndexChanged);
    if (_onStage)
        emit addedTab();
}

void TabsContainer::removeTab(QQuickItem *)
{
    throw std::logic_error(
        "Function not implemented. We will make this functionality available when required.");
}

QQmlListProperty<QQuickItem> TabsContainer::tabs()
{
    const auto append = [](QQmlListProperty<QQuickItem> *list, QQuickItem *item) {
        auto *container = static_cast<TabsContainer *>(list->object);
        if (container->isComponentComplete())
            container->addTab(item);
        else
            container->_declared << item;
    };
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

void TabsContainer::setActiveIndex(int index)
{
    if (index == _activeIndex || index < 0 || index >= numTabs())
        return;
    _items[_activeIndex]->setVisible(false);
    asTab(_items[_activeIndex]).onHide();
    setAndNotify(this, _activeIndex, index, &TabsContainer::activeIndexChanged);
    _items[index]->setVisible(true);
    asTab(_items[index]).onShow();
}

void TabsContainer::announceTabsOnArrival()
{
    const bool wasOnStage = std::exchange(_onStage, isVisible() && window());
    if (wasOnStage || !_onStage)
        return;
    for (int count = numTabs(); count > 0; --count)
        emit addedTab();
}
