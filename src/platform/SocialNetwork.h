#pragma once

#include <QObject>
#include <QVariantMap>

/// The social network's extension: a login, a dialog that posts a link and one that sends a short message.
class SocialNetwork : public QObject {
    Q_OBJECT
public:
    enum class Event {
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        RequestFailed,
        RequestResponse
    };
    Q_ENUM(Event)

    /// A post: its title, the link's name, a caption, a description, the link and a picture's address.
    struct Post {
        QString title;
        QString linkName;
        QString caption;
        QString description;
        QString link;
        QString image;
    };

    virtual void initialize(const QString &appId) = 0;
    virtual bool isLoggedIn() const = 0;
    /// `permissions` is one text, separated by commas.
    virtual void login(const QString &permissions) = 0;
    virtual void logout() = 0;
    virtual void openFeedDialog(const Post &post) = 0;
    virtual void openShortMessageDialog(const QString &text) = 0;

signals:
    /// A failure's data holds an "error" record with an "error_msg".
    void eventOccurred(SocialNetwork::Event type, const QVariantMap &data);
};
