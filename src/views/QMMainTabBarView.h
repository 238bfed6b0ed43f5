#pragma once

#include "core/MainTabs.h"
#include "ui/IViewCanGoBack.h"
#include "ui/TabbedViewNavigator.h"

/// The screen of a loaded park: a tab for each section, and the history of tabs that the Back key walks.
class QMMainTabBarView : public View, public IViewCanGoBack, public MainTabs {
    Q_OBJECT
    QML_NAMED_ELEMENT(QMMainTabBarViewBase)
    Q_PROPERTY(bool hasFoodContent MEMBER _hasFoodContent NOTIFY hasFoodContentChanged)
public:
    using View::View;

    TabbedViewNavigator &mainNavigator() const { return *_mainNavigator; }

    void navigateToIndex(int index) override;
    bool goBackWhenPossible() override;
    void clearHistory() { _history.clear(); }

signals:
    void hasFoodContentChanged();

protected:
    void initialize() override;

private:
    static constexpr int MAX_HISTORY = 10;

    void followFoodContent();
    void mainTabBarIndexChanging(IndexChangeEvent *event);
    void mainTabBarIndexChanged(const IndexChangeEvent &event);
    void appDeactivateHandler();

    TabbedViewNavigator *_mainNavigator = nullptr;
    /// The tabs that were left, oldest first.
    QList<int> _history;
    bool _skipHistory = false;
    bool _hasFoodContent = false;
};
