/*
 * Runs the built program as a process of its own, with this test's demo server and storage, and
 * talks to it through its console. Commands go to its input in one piece, and the answers are read
 * from its output once it has ended. Files in the storage outlast a run, so a second launch meets
 * what the first left behind.
 */
#include "support/AppTest.h"
#include "support/Project.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

/// Runs the real program.
class ConsoleTest : public AppTest {
protected:
    // Leaves the input open, so the program keeps running after the last command. answersTo closes
    // it, which is what makes the program end.
    void launch(const QByteArray &commands)
    {
        program.start(programPath(), {"--console", "--server", server.origin(), "--storage", storagePath()});
        program.write(commands);
    }

    QStringList answersTo(const QByteArray &commands)
    {
        launch(commands);
        program.closeWriteChannel();
        EXPECT_TRUE(program.waitForFinished(120'000));
        // Only the end of the error output is shown, at most 3000 bytes.
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().right(3000).toStdString();
        return QString(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    // Used for one launch after another; each run must have finished before the next starts.
    QProcess program;
};

TEST_F(ConsoleTest, AnswersEveryCommandAndEndsWithItsInput)
{
    const QStringList answers =
        answersTo("screen\nwait Get started\nfly\ntap nothing\ndrag 1,1\nnetwork maybe\n"
                  "tap 9999,1\ntap firstRunButton\nrotate\nopened\nwait Deutsch");
    // Eleven commands give twelve lines, because screen prints its one item before its "ok". The
    // last command has no line break and is answered all the same.
    ASSERT_EQ(answers.size(), 12);
    const QJsonObject splash{{"name", "splash"}, {"text", ""},   {"x", 0},
                             {"y", 0},           {"width", 360}, {"height", 720}};
    EXPECT_EQ(QJsonDocument::fromJson(answers[0].toUtf8()).object(), splash);

    // One sign for each answer after the splash item: "ok" for screen and the first wait, five
    // errors from fly to the tap outside the screen, then four more "ok".
    QString verdicts;
    for (const QString &answer : answers.mid(1))
        verdicts += answer == "ok" ? '+' : answer.startsWith("error: ") ? '-' : '?';
    EXPECT_EQ(verdicts, "++-----++++");
    // Nothing after quit is carried out, so screen gets no answer.
    EXPECT_EQ(answersTo("quit\nscreen\n"), QStringList{"ok"});
}

TEST_F(ConsoleTest, PositionsAndNotificationsComeFromTheConsole)
{
    const QStringList answers = answersTo("position 52.28 5.67 12\nposition denied\nposition unavailable\n"
                                          "position 91 0 5\nposition 52 5 -1\nposition here\npush 7_0_85\n");
    EXPECT_EQ(answers.mid(0, 3), QStringList({"ok", "ok", "ok"}));
    // A latitude above 90, a negative accuracy and an unknown word all get the same usage line.
    for (const QString &answer : answers.mid(3, 3))
        EXPECT_EQ(answer, "error: usage: position LAT LON ACCURACY|denied|unavailable");
    EXPECT_EQ(answers.value(6), "error: the app has not asked for push messages");
}

TEST_F(ConsoleTest, ABadOptionGetsOneLineAndAFailingExit)
{
    for (const char *options : {"--device toaster", "--dpi many", "--server ftp://host", "--fly", "stray"}) {
        program.start(programPath(), QString(options).split(' '));
        program.waitForFinished();
        EXPECT_NE(program.exitCode(), 0) << options;
        EXPECT_EQ(program.readAllStandardError().count('\n'), 1) << options;
    }
}

TEST_F(ConsoleTest, AKilledDownloadLeavesNothingThatCounts)
{
    const QByteArray content(100'000, 'x');
    servePackage({.files = {demo::PackageFile::of("a", content)}});
    // Takes the place of the package's own file route until dropLastRoute, so the download begins
    // but cannot finish.
    server.route(".*/file/.*", demo::Reply{.body = content, .fault = demo::Reply::Fault::Stall});
    store(".QMLanguage", "en_US");
    launch("wait park1\ntap park1\n");
    // Killing the program before both hold could stop it before any download was under way.
    waitUntil(
        [this] { return !server.requests("/file/").isEmpty() && QFile::exists(storagePath(".downloads")); });
    // A killed process gets no chance to tidy up, so the next run has to cope with what is left.
    program.kill();
    program.waitForFinished();
    EXPECT_FALSE(QFile::exists(storagePath("cache/1/uk/a")));

    server.dropLastRoute();
    // No park is tapped this time: the restarted program finds its way to the park home from what
    // was stored.
    EXPECT_EQ(answersTo("wait ParkHomeView\n").last(), "ok");
    EXPECT_TRUE(stored("cache/1/uk/a") == content);
    EXPECT_TRUE(QDir(storagePath(".downloads")).isEmpty());
}

} // namespace
