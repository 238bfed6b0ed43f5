#pragma once

#include "components/containers/columns/ColumnBasedLayoutContainer.h"
#include "core/QM.h"
#include "support/AppTest.h"
#include "ui/ViewNavigator.h"
#include "views/QMMainTabBarView.h"
#include "views/schedules/ScheduleList.h"

/// The first screen of a tab of the main screen, also beneath another, and the day columns of a schedule
/// screen.
template <class ViewType>
ViewType *sectionView(int tab)
{
    auto *main = qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView());
    ViewNavigator *section = main ? main->mainNavigator().navigatorAt(tab) : nullptr;
    return section ? section->findChild<ViewType *>() : nullptr;
}

template <class List>
QList<List *> dayColumns(QQuickItem &view)
{
    auto *container = view.findChild<ColumnBasedLayoutContainer *>("columnBasedLayoutContainer");
    QList<List *> columns;
    for (int index = 0; container && index < container->numColumns(); ++index)
        columns << qobject_cast<List *>(container->getColumn(index));
    return columns;
}

/// The item of that name anywhere on the stage, shown or not.
template <class ItemType>
ItemType *itemNamed(const QString &name)
{
    std::function<QQuickItem *(QQuickItem *)> search = [&](QQuickItem *item) -> QQuickItem * {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = search(child))
                return found;
        }
        return nullptr;
    };
    return qobject_cast<ItemType *>(search(QM::getMain().popupLayer().window()->contentItem()));
}
