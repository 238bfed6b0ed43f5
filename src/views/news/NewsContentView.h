#pragma once

#include "managers/news/NewsItem.h"
#include "ui/IViewCanGoBack.h"
#include "ui/ViewNavigator.h"
#include "views/QMBaseView.h"

/// A news message on a screen of its own, on phones.
class NewsContentView : public QMBaseView, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewsContentViewBase)
    Q_PROPERTY(NewsItem newsItem MEMBER _newsItem NOTIFY newsItemChanged)
public:
    using QMBaseView::QMBaseView;

    Q_INVOKABLE bool goBackWhenPossible() override
    {
        navigator().popView();
        return true;
    }

signals:
    void newsItemChanged();

private:
    NewsItem _newsItem;
};
