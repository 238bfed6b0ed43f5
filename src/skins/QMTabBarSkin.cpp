#include "skins/QMTabBarSkin.h"

#include "core/MainTabs.h"
#include "core/QM.h"
#include "utils/graphics/QMTabBarSkinIconGraphics.h"

#include <array>

namespace {

const Logger logger("MoreInfoPanel");

struct MoreOption {
    const char *key;
    QUrl (*icon)();
    int tab;
};

constexpr std::array MoreOptions{
    MoreOption{"MORE_INFO_OPTION_PARK", QMTabBarSkinIconGraphics::parkIcon, MainTabs::TABBARINDEX_PARK},
    MoreOption{"MORE_INFO_OPTION_DISCOUNT", QMTabBarSkinIconGraphics::discountIcon,
               MainTabs::TABBARINDEX_DISCOUNT},
    MoreOption{"VIEW_NEWS", QMTabBarSkinIconGraphics::newsIcon, MainTabs::TABBARINDEX_NEWS},
    MoreOption{"VIEW_SHOP", QMTabBarSkinIconGraphics::shopIcon, MainTabs::TABBARINDEX_SHOP},
};

/// A tablet's bar has room for the news and the shop.
constexpr int OptionsOnTablet = 2;

} // namespace

QMTabBarSkin::QMTabBarSkin(QQuickItem *parent) : QQuickItem(parent)
{
    QList<MenuRow> rows;
    for (const MoreOption &option : MoreOptions)
        rows << MenuRow::forKey(option.key, option.icon());
    _moreRows.setRows(QM::isPhone() ? rows : rows.first(OptionsOnTablet));
}

void QMTabBarSkin::handleSettingSelected(int index, TabbedViewNavigator *tabs) const
{
    if (!tabs)
        return;
    logger.debug("Clicked on more item index: {0}", index);
    // A row stands for a tab of its own, and is tapped as one.
    if (_moreRows.rowAt(index))
        tabs->tapTab(MoreOptions.at(index).tab);
}
