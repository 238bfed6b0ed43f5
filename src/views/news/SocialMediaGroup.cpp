/*
 * Supplies the buttons of a mode and sends the news message to a social network when one of them
 * is pressed. The setters of title and text fill a post, which the first call completes with the
 * park's link and the picture; neither sender does its work before that. Sharing may have to wait
 * for a login, and then starts over from the logged-in event.
 */
#include "views/news/SocialMediaGroup.h"

#include "components/HtmlDialect.h"
#include "core/QMConstants.h"
#include "managers/SocialMediaManager.h"
#include "managers/park/ParkManager.h"
#include "platform/LocalizedStrings.h"

namespace {

// A mode other than the two known ones gets all four buttons. The share and tweet names are
// compared in onSocialMediaButtonClicked, so change them in both places.
QList<NamedButton> buttonsOf(const QString &mode)
{
    const NamedButton like{"LikeButton", localized("NEWS_LIKE"), "news/socialNetworkLogo"};
    const NamedButton follow{"FollowButton", localized("NEWS_FOLLOW"), "news/shortMessageLogo"};
    const NamedButton share{"ShareButton", localized("NEWS_SHARE"), "news/socialNetworkLogo"};
    const NamedButton tweet{"TweetButton", localized("NEWS_TWEET"), "news/shortMessageLogo"};
    if (mode == SocialMediaGroup::SOCIALMEDIA_OPTIONS_LIKE_FOLLOW)
        return {like, follow};
    if (mode == SocialMediaGroup::SOCIALMEDIA_OPTIONS_SHARE_TWEET)
        return {share, tweet};
    return {like, follow, share, tweet};
}

} // namespace

// The rows of the initial mode are set here, since setMode returns at once when it is given the
// mode already in force.
SocialMediaGroup::SocialMediaGroup(QQuickItem *parent) : QQuickItem(parent)
{
    _buttons.setRows(buttonsOf(_mode));
}

void SocialMediaGroup::setMode(const QString &mode)
{
    if (mode == _mode)
        return;
    _mode = mode;
    _buttons.setRows(buttonsOf(_mode));
    emit modeChanged();
}

void SocialMediaGroup::setTitle(const QString &title)
{
    _post.title = title;
    completeRecord();
}

void SocialMediaGroup::setShortText(const QString &text)
{
    _post.description = text;
    completeRecord();
}

void SocialMediaGroup::completeRecord()
{
    // The park's part of the post is the park's that is open when the message is shown.
    if (!std::exchange(_hasRecord, true)) {
        if (const ParkData *park = ParkManager::getInstance().activePark()) {
            _post.linkName = "Quillmere " + park->getParkName();
            _post.link = QMConstants::FacebookPagesURL + park->getFacebook();
        }
        _post.image = QMConstants::FacebookImageURL;
    }
    emit shareRecordChanged();
}

void SocialMediaGroup::onSocialMediaButtonClicked(const QString &name)
{
    if (!SocialMediaManager::isSupported())
        return;
    if (name == "ShareButton")
        postFacebookPropertiesOnWall();
    else if (name == "TweetButton")
        tweetMessage();
}

void SocialMediaGroup::postFacebookPropertiesOnWall()
{
    SocialMediaManager &manager = SocialMediaManager::getInstance();
    manager.create();
    // The listener is registered under this item, and itemChange removes it by the same pointer.
    // The lambda holds a bare pointer, so it must not outlive the item.
    manager.initFacebook(
        this, [this](SocialNetwork::Event type, const QVariantMap &data) { onFacebookEvent(type, data); });
    // A login that has just begun comes back through the logged-in event.
    if (!_hasRecord || !manager.isLoggedIn())
        return;
    // The post says what the card showed, not the markup behind it, which may hold scripts and tags.
    SocialNetwork::Post post = _post;
    // Only the copy is turned into plain text; shortText still has to return the HTML.
    post.description = HtmlDialect::plainText(_post.description);
    manager.extension()->openFeedDialog(post);
}

void SocialMediaGroup::tweetMessage()
{
    SocialMediaManager &manager = SocialMediaManager::getInstance();
    manager.create();
    const ParkData *park = ParkManager::getInstance().activePark();
    if (!_hasRecord || !manager.extension() || !park)
        return;
    // The title "Spring" and the account "park" give "Spring @park ", with the space at the end.
    manager.extension()->openShortMessageDialog(_post.title + " @" + park->getTwitter() + " ");
}

// A login runs the share again from its start, and this time it passes the login test. Data
// without an error map yields an empty map, so such an event has no effect.
void SocialMediaGroup::onFacebookEvent(SocialNetwork::Event type, const QVariantMap &data)
{
    SocialMediaManager &manager = SocialMediaManager::getInstance();
    if (type == SocialNetwork::Event::LoggedIn && manager.isLoggedIn())
        postFacebookPropertiesOnWall();
    else if (data.value("error").toMap().contains("error_msg"))
        manager.extension()->logout();
}

void SocialMediaGroup::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // The same change is reported when the item enters a window, and then the listeners must stay;
    // a null window means that it has left.
    if (change == ItemSceneChange && !data.window)
        SocialMediaManager::getInstance().removeListeners(this);
}
