#pragma once

#include "managers/news/NewsItem.h"
#include "ui/IViewCanGoBack.h"
#include "ui/RowModel.h"
#include "views/QMBaseView.h"

/// The news section: the open park's messages as cards. A card opens a message, pushed on phones and
/// beside the list on tablets, or switches to another section.
class NewsView : public QMBaseView, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewsViewBase)
    Q_PROPERTY(QAbstractItemModel *news READ news CONSTANT)
    Q_PROPERTY(QString loadingText MEMBER _loadingText NOTIFY loadingTextChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged)
    Q_PROPERTY(NewsItem message READ message NOTIFY messageChanged)
public:
    using QMBaseView::QMBaseView;

    QAbstractItemModel *news() { return &_news; }
    bool hasMessage() const { return _message.has_value(); }
    NewsItem message() const { return _message.value_or(NewsItem()); }

    Q_INVOKABLE void cardClicked(int index);
    Q_INVOKABLE static void openLink(const QString &url);
    /// The key goes on to the main screen's history.
    bool goBackWhenPossible() override { return false; }

signals:
    void loadingTextChanged();
    void messageChanged();

protected:
    void initialize() override;
    void viewActivate() override;
    void removedFromStage() override;

private:
    void loadNews();
    void renderNewsItemList();
    void openNewsMessage(const NewsItem &item);
    void onNewsItemClickedOpen(const NewsItem &item);
    static void onNewsItemClickedGoto(const NewsItem &item);
    void showLoadingText(const char *key);
    void placeMessage(std::optional<NewsItem> item);
    /// Null when the list of the feed manager was not fetched for this park and language.
    static const QList<NewsItem> *listAtHand();

    RowModel<NewsItem> _news{this};
    QString _loadingText;
    /// Beside the list, on tablets.
    std::optional<NewsItem> _message;
    /// Of the message on display; -1 while none is.
    int _currentOpenNewsContentID = -1;
    QMetaObject::Connection _networkWait;
    QMetaObject::Connection _loaded;
    QMetaObject::Connection _failed;
};
