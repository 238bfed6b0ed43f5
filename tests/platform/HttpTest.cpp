/*
 * Sends requests through Http::send to a local demo server while the app runs, and checks what
 * comes back and what the server saw. The fixture keeps one reply and one byte count: send clears
 * both and the transfer's callbacks fill them again. Tests either wait for the answer through
 * fetch, or call send and move the fake clock themselves. A route has to be set before the request
 * that uses it.
 */
#include "platform/Http.h"

#include "support/AppTest.h"
#include "support/HeldReply.h"

#include <QDir>

namespace {

using Fault = demo::Reply::Fault;

class HttpTest : public AppTest {
protected:
    void SetUp() override { start(); }

    HttpTransfer *send(HttpRequest request)
    {
        // Cleared before sending, so that the reply of an earlier transfer cannot satisfy the wait
        // for this one.
        reply.reset();
        loaded = 0;
        HttpTransfer *transfer =
            Http::send(std::move(request), &device().stage(), [this](const HttpReply &r) { reply = r; });
        QObject::connect(transfer, &HttpTransfer::progress, [this](qint64 bytes) { loaded = bytes; });
        return transfer;
    }

    HttpReply fetch(HttpRequest request)
    {
        send(std::move(request));
        // The answer has to come later from the event loop; one given inside the call would reach
        // a caller that does not hold its transfer yet.
        EXPECT_FALSE(reply) << "answered inside the call";
        waitUntil([this] { return reply.has_value(); });
        return *reply;
    }

    QString address() const { return server.origin() + "/test"; }

    // Empty until the transfer has ended. A failure fills it too, with ok() false.
    std::optional<HttpReply> reply;
    // The latest figure that progress gave, not a sum of them.
    qint64 loaded = 0;
};

TEST_F(HttpTest, FormFieldsArriveExactlyAsGiven)
{
    server.route("/test", demo::Reply{"fine"});
    // Each pair breaks under careless encoding: a bare plus reads as a space, & and = split
    // fields, and an unescaped "100%41" would arrive as "100A".
    const FormFields fields{
        {"phone", "+31 6 1234"}, {"a&b", "c=d&e"}, {"percent", "100%41"}, {"name", "Zoë 🌲"}};
    EXPECT_EQ(fetch({.url = address(), .form = fields}).body, "fine");
    for (const auto &[name, value] : fields)
        EXPECT_EQ(server.requests("/test").last().fields[name], value);
}

TEST_F(HttpTest, AFormReachesTheServerOnceWhenItHangsUp)
{
    server.route("/test", demo::Reply{.fault = Fault::HangUp});
    const HttpRequest form{.url = address(), .form = FormFields{{"booking", "1"}}};
    // The server's record must grow by exactly one with each fetch. A silent resend after the
    // broken connection would make it 2 in the first round, and the booking would be made twice.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(fetch(form).ok());
        EXPECT_EQ(server.requests("/test").size(), attempt);
    }

    server.route("/test", demo::Reply{"fine"});
    EXPECT_EQ(fetch(form).body, "fine") << "the next form goes out on a new connection";
    EXPECT_EQ(server.requests("/test").size(), 3);
}

TEST_F(HttpTest, HeadersAndFormsFollowARedirectOnlyWithinTheirOrigin)
{
    // The same server under another name is another host.
    const QString otherHost = QString(server.origin()).replace("127.0.0.1", "localhost");
    server.route("/elsewhere", demo::Reply{"elsewhere"});
    server.route("/moved", demo::Reply{"here"});
    const QList<std::pair<QByteArray, QByteArray>> secret{{"Authorization", "token"}};
    const struct {
        const char *what;
        HttpRequest request;
        // Whether the request may follow a redirect to the other host. If so, the fetch succeeds
        // and /elsewhere sees one request, otherwise none.
        bool leaves;
    } cases[] = {{"a header", {.url = address(), .headers = secret}, false},
                 {"a form", {.url = address(), .form = FormFields{{"name", "Guest"}}}, false},
                 {"a plain download", {.url = address()}, true}};
    for (const auto &[what, request, leaves] : cases) {
        // 307 would send a form's body again.
        for (const int status : {302, 307}) {
            server.route("/test", demo::Reply::redirect(otherHost + "/elsewhere", status));
            // The counts below are for one status at a time, so what the previous round left must
            // go.
            server.forgetRequests();
            EXPECT_EQ(fetch(request).ok(), leaves) << what << " " << status;
            EXPECT_EQ(server.requests("/elsewhere").size(), leaves ? 1 : 0) << what << " " << status;
        }
        // Within the same origin all three are followed, and the header goes along where there was
        // one.
        server.route("/test", demo::Reply::redirect(server.origin() + "/moved"));
        EXPECT_EQ(fetch(request).body, "here") << what;
        EXPECT_EQ(server.requests("/moved").last().headers.value("authorization"),
                  request.headers.isEmpty() ? "" : "token")
            << what;
    }
}

TEST_F(HttpTest, AnErrorStatusFailsUnlessTheCallerWantsItsBody)
{
    for (const int status : {400, 401, 404, 500, 503}) {
        server.route("/test", demo::Reply{.body = "why", .status = status});
        EXPECT_FALSE(fetch({.url = address()}).ok()) << status;
        // The route is unchanged, so the flag alone turns the failure into a reply with a body.
        const HttpReply accepted = fetch({.url = address(), .acceptErrorStatus = true});
        EXPECT_TRUE(accepted.ok()) << status;
        EXPECT_EQ(accepted.body, "why") << status;
    }
}

TEST_F(HttpTest, OnlyACompleteBodyReplacesTheFile)
{
    const HttpRequest request{.url = address(), .targetFile = storagePath("folder/file")};
    // An older file shows that a failed download neither changes nor removes what was there.
    store("folder/file", "old");
    for (const demo::Reply &bad :
         {demo::Reply{.body = "new content", .fault = Fault::CutShort}, demo::Reply::error(404)}) {
        server.route("/test", bad);
        EXPECT_FALSE(fetch(request).ok());
        EXPECT_EQ(stored("folder/file"), "old");
    }
    // The failed attempts leave no partial files behind either.
    EXPECT_TRUE(QDir(storagePath(".downloads")).isEmpty());

    const QByteArray large(3'000'000, 'x');
    server.route("/test", demo::Reply{large});
    // With a target file the content goes there and the reply's body stays empty.
    EXPECT_TRUE(fetch(request).body.isEmpty());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print three million bytes on a failure.
    EXPECT_TRUE(stored("folder/file") == large);
    // The masked value is nonzero if either the group or others may read the file, so both must be
    // shut out.
    EXPECT_FALSE(QFile::permissions(storagePath("folder/file")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(HttpTest, ATransferEndsAfterThirtySilentSecondsOrWithTheNetwork)
{
    server.route("/test", demo::Reply{.body = "half of it", .fault = Fault::Stall});
    send({.url = address()});
    // The silence can be measured only once some bytes have come; from here the server sends
    // nothing and the clock stands still.
    waitUntil([this] { return loaded > 0; });
    // One millisecond short of the limit the transfer still lives, and the next one ends it. The
    // reply is checked without another wait, so it has to arrive while the clock advances.
    clock.advance(Http::SilenceLimit - 1ms);
    EXPECT_FALSE(reply);
    clock.advance(1ms);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok());

    send({.url = address()});
    waitUntil([this] { return loaded > 0; });
    // The clock does not move in this half, so only the loss of the network can end the transfer.
    setNetwork(false);
    waitUntil([this] { return reply.has_value(); });
    EXPECT_FALSE(reply->ok());
}

TEST_F(HttpTest, ARequestThatWaitsForItsAnswerOutlastsAnySilence)
{
    HeldReply late(demo::Reply{"booked"});
    server.route("/test", late.handler());
    send({.url = address(), .form = FormFields{{"booking", "1"}}, .waitsForAnswer = true});
    // The request must have reached the server before time passes, or the silence would not fall
    // into the wait for its answer.
    waitUntil([this] { return !server.requests("/test").isEmpty(); });
    clock.advance(Http::SilenceLimit + 5s);
    // Gives a failure that is still queued the chance to show before the check.
    driver().settle();
    EXPECT_FALSE(reply) << "the server may have acted on it";
    late.release();
    waitUntil([this] { return reply.has_value(); });
    EXPECT_EQ(reply->body, "booked");
}

TEST_F(HttpTest, FetchesFromTheWebOnly)
{
    // The file really exists, so a fetch that accepted file addresses would succeed and be
    // noticed.
    store("secret", "secret");
    for (const QString &url :
         {"file://" + storagePath("secret"), QString("qrc:/data/parks.xml"), QString("http://127.0.0.1:1/")})
        EXPECT_FALSE(fetch({.url = url}).ok()) << describe(url);
}

} // namespace
