#pragma once

#include "components/buttons/NamedButton.h"
#include "platform/SocialNetwork.h"
#include "ui/RowModel.h"

#include <QQuickItem>

/// The row of social buttons under a news message: like and follow, or share and tweet.
class SocialMediaGroup : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SocialMediaGroupBase)
    Q_PROPERTY(QString mode MEMBER _mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QAbstractItemModel *buttons READ buttons CONSTANT)
    Q_PROPERTY(QString title WRITE setTitle READ title NOTIFY shareRecordChanged)
    Q_PROPERTY(QString shortText WRITE setShortText READ shortText NOTIFY shareRecordChanged)
public:
    static constexpr auto SOCIALMEDIA_OPTIONS_LIKE_FOLLOW = "passive";
    static constexpr auto SOCIALMEDIA_OPTIONS_SHARE_TWEET = "active";

    explicit SocialMediaGroup(QQuickItem *parent = nullptr);

    /// Keeps the buttons of the mode.
    void setMode(const QString &mode);
    QAbstractItemModel *buttons() { return &_buttons; }
    QString title() const { return _post.title; }
    void setTitle(const QString &title);
    /// In HTML, as the feed has it; the post carries what the card shows of it.
    QString shortText() const { return _post.description; }
    void setShortText(const QString &text);

    Q_INVOKABLE void onSocialMediaButtonClicked(const QString &name);

signals:
    void modeChanged();
    void shareRecordChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void completeRecord();
    void postFacebookPropertiesOnWall();
    void tweetMessage();
    void onFacebookEvent(SocialNetwork::Event type, const QVariantMap &data);

    QString _mode = SOCIALMEDIA_OPTIONS_LIKE_FOLLOW;
    RowModel<NamedButton> _buttons{this};
    SocialNetwork::Post _post;
    bool _hasRecord = false;
};
