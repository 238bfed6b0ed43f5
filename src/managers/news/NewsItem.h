#pragma once

#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// One message of the park's news feed, as the feed words it.
struct NewsItem {
    Q_GADGET
    QML_VALUE_TYPE(newsItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(int dbid MEMBER dbid CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    Q_PROPERTY(QString short_content MEMBER short_content CONSTANT)
    Q_PROPERTY(QString content MEMBER content CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QStringList imagesList READ imagesList CONSTANT)
    Q_PROPERTY(QString cardText MEMBER cardText CONSTANT)
    Q_PROPERTY(bool reacts READ reacts CONSTANT)
    Q_PROPERTY(bool showsAction READ showsAction CONSTANT)
public:
    /// Several addresses are separated by commas; an empty `image` gives one empty entry.
    QStringList imagesList() const { return image.split(','); }
    /// Whether a tap on its card does something; a twitter card reacts to no tap, whatever its action.
    bool reacts() const { return type != "twitter" && (action == "open" || action == "goto"); }
    /// Whether its card shows that it leads somewhere, also for an action that this app does not know. An
    /// item that names no action leads nowhere, like "nothing".
    bool showsAction() const
    {
        return type != "twitter" && action != "nothing" && !action.trimmed().isEmpty();
    }

    bool operator==(const NewsItem &) const = default;

    QString title = "Titel";
    int id = -1;
    int dbid = -1;
    QString type = "park";
    QString action = "nothing";
    QString short_content;
    QString content;
    QString image;
    /// The main tab that the "goto" action selects; not a number when the feed's text is none.
    double gotoPage = 1;
    /// The `id` of the message that the "open" action shows.
    double openMessage = -1;
    QString time;
    QString date;
    /// `short_content` in the dialect that the card shows, made where the feed is read: cleaning thousands
    /// of tags took a sixtieth of a second a card on the screen's thread.
    QString cardText;
};
