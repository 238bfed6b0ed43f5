/*
 * Publishes replies on the test server and checks which of them end up as a popup on the screen. A
 * reply is text whose parts are divided by underscores, and it passes through status, size,
 * character set and redirect checks before it is shown. The fixture counts finished replies in the
 * log, so that a test can also wait for a reply that shows nothing.
 */
#include "managers/MessageManager.h"

#include "core/QMConstants.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/InputLimits.h"
#include "support/AppTest.h"

namespace {

class MessageManagerTest : public AppTest {
protected:
    void SetUp() override
    {
        store(".QMLanguage", "de_DE");
        start();
        setNetwork(true);
    }

    void publish(const demo::Reply &reply) { server.route("/api/getAppMessage/de", reply); }
    // Counts both outcomes, so a refused reply ends a wait just as an accepted one does.
    qsizetype repliesHandled() const
    {
        return log.text().count(QRegularExpression("reply received|request failed"));
    }

    void check()
    {
        // The log keeps growing through a test, so the count is taken before the request and one
        // more line is awaited.
        const qsizetype before = repliesHandled();
        MessageManager::getInstance().checkForMessage();
        waitUntil([&] { return repliesHandled() > before; });
    }
};

TEST_F(MessageManagerTest, OnlyATitleAndATextMakeAMessage)
{
    // "An_ERROR" has a separator and would split into two parts, yet it makes no message either.
    for (const demo::Reply &reply : {demo::Reply{""}, demo::Reply{"no separator"}, demo::Reply{"An_ERROR"},
                                     demo::Reply{.body = "not_found", .status = 404}}) {
        publish(reply);
        check();
        EXPECT_FALSE(PopupManager::hasOpenPopups()) << describe(reply.body);
    }

    publish({"Title_Text_Rest"});
    check();
    EXPECT_TRUE(sees("Title") && sees("Text"));
    tap("acceptButton");
    EXPECT_EQ(device().openedAddresses(), QStringList{QMConstants::APPStoreAndroidURLNew});
    EXPECT_EQ(server.requests("getAppMessage").last().headers["authorization"], QMConstants::ApiAccessToken);
    EXPECT_FALSE(log.contains(QMConstants::ApiAccessToken));
}

TEST_F(MessageManagerTest, TheTokenGoesToNoOtherHostThatARedirectNames)
{
    // The same server under another name is another host.
    const QString elsewhere = QString(server.origin()).replace("127.0.0.1", "localhost");
    server.route("/elsewhere", demo::Reply{"Title_Text"});
    publish(demo::Reply::redirect(elsewhere + "/elsewhere"));
    check();
    // The redirect is not followed at all, so the other host sees neither the token nor a request.
    EXPECT_TRUE(server.requests("/elsewhere").isEmpty());
    EXPECT_FALSE(PopupManager::hasOpenPopups());
}

TEST_F(MessageManagerTest, AMessageIsReadInTheCharacterSetItsReplyNames)
{
    // In Latin-1 the "é" is the single byte E9, which is not valid UTF-8 here, so the text is
    // right only if the charset is used. Its capital letter and quotes must not matter.
    publish({.body = QString("Caf\u00e9_Cr\u00e8me br\u00fbl\u00e9e").toLatin1(),
             .type = "text/plain; Charset=\"ISO-8859-1\""});
    check();
    EXPECT_TRUE(sees("Caf\u00e9") && sees("Cr\u00e8me br\u00fbl\u00e9e"));
}

TEST_F(MessageManagerTest, AMessageWaitsForTheNetworkAndAFreeScreenAndComesBack)
{
    publish({"Title_Text"});
    setNetwork(false);
    MessageManager::getInstance().checkForMessage();
    MessageManager::getInstance().checkForMessage();
    // The alert is opened before the network returns, so the reply finds the screen taken.
    PopupManager::createAlert("Other", "Other");
    setNetwork(true);
    waitUntil([this] { return repliesHandled() > 0; });
    tap("okButton");
    // Closing the alert does not bring the message at once; it appears after the clock has moved
    // on, from the reply already fetched.
    EXPECT_FALSE(sees("Title"));

    clock.advance(12h);
    EXPECT_TRUE(sees("Title"));
    EXPECT_EQ(server.requests("getAppMessage").size(), 1);
}

TEST_F(MessageManagerTest, AReplyBeyondItsLimitCarriesNoMessage)
{
    const QByteArray title = "Title_";
    // 6 + 200,000 × 5 = 1,000,006 bytes, far beyond the limit.
    publish({title + QByteArray("word ").repeated(200'000)});
    check();
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_TRUE(log.contains("request failed: The reply is larger than 16384 bytes."));

    // The title part takes 6 bytes and the filler the rest, so the reply has exactly the allowed
    // size and is still shown.
    publish({title + QByteArray(InputLimits::MaxAppMessageReplyBytes - title.size(), 'x')});
    check();
    EXPECT_TRUE(sees("Title"));
}

} // namespace
