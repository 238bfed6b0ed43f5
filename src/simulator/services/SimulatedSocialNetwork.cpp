/*
 * Puts the app's requests to the social network before the guest as questions on the simulated
 * device. Login, wall posts and short messages all go through `ask`, which turns the answer into
 * one of two events, while a logout is reported at once. The login state is a reference to a
 * variable held elsewhere, so it doesn't end with this object.
 */
#include "simulator/services/SimulatedSocialNetwork.h"

#include "simulator/SimulatedDevice.h"
#include "simulator/SystemQuestion.h"

SimulatedSocialNetwork::SimulatedSocialNetwork(SimulatedDevice &device, bool &loggedIn)
    : _device(device), _loggedIn(loggedIn)
{
}

void SimulatedSocialNetwork::login(const QString &permissions)
{
    if (_appId.isEmpty()) {
        emit eventOccurred(Event::LoginFailed, {{"error", QVariantMap{{"error_msg", "not initialised"}}}});
        return;
    }
    ask(QString("Log in to the social network?\n\nThe app asks for: %1").arg(permissions), "Log in",
        Event::LoggedIn, Event::LoginCancelled);
}

void SimulatedSocialNetwork::logout()
{
    _loggedIn = false;
    emit eventOccurred(Event::LoggedOut, {});
}

void SimulatedSocialNetwork::openFeedDialog(const Post &post)
{
    _device.noteOpened(post.link);
    // One `arg` call fills all four places in a single pass, so a "%2" inside the title stays as
    // text.
    ask(QString("Post to your wall?\n\n%1\n%2\n%3\n%4")
            .arg(post.title, post.linkName, post.description, post.link),
        "Post", Event::DialogFinished, Event::DialogCancelled);
}

void SimulatedSocialNetwork::openShortMessageDialog(const QString &text)
{
    ask(QString("Send this short message?\n\n%1").arg(text), "Send", Event::DialogFinished,
        Event::DialogCancelled);
}

void SimulatedSocialNetwork::ask(const QString &message, const QString &acceptText, Event accepted,
                                 Event cancelled)
{
    auto *question = qobject_cast<SystemQuestion *>(
        _device.present("SystemQuestion", {{"message", message}, {"acceptText", acceptText}}));
    // The flag changes before the event goes out, so a listener that asks `isLoggedIn` already
    // gets true.
    connect(question, &SystemQuestion::answered, this, [this, accepted, cancelled](bool yes) {
        if (yes && accepted == Event::LoggedIn)
            _loggedIn = true;
        emit eventOccurred(yes ? accepted : cancelled, {});
    });
}
