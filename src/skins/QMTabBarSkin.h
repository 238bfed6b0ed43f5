#pragma once

#include "components/buttons/CustomCalloutButton.h"
#include "ui/TabbedViewNavigator.h"

/// The main tab bar. Its More menu leads to the sections that have no button of their own.
class QMTabBarSkin : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(QMTabBarSkinBase)
    Q_PROPERTY(QAbstractItemModel *moreRows READ moreRows CONSTANT)
public:
    explicit QMTabBarSkin(QQuickItem *parent = nullptr);

    QAbstractItemModel *moreRows() { return &_moreRows; }
    Q_INVOKABLE void handleSettingSelected(int index, TabbedViewNavigator *tabs) const;

private:
    RowModel<MenuRow> _moreRows{this};
};
