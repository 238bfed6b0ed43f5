/*
 * Opens pop-up windows on a phone and on a tablet, taps them, and checks what they report, what
 * they cover and whether they fit. The windows come from PopupManager's static calls, and watch()
 * joins their signals into one list of strings, so a single comparison shows the order of events
 * across several windows. A window has to be watched before the tap or call that closes it, or its
 * events are missed.
 */
#include "managers/popupmanager/PopupManager.h"

#include "platform/Layouts.h"
#include "support/AppTest.h"

namespace {

class PopupManagerTest : public AppTestOnDevices {
protected:
    void SetUp() override
    {
        // Has to come before start(), so that the app finds the file when it starts.
        store(".QMFirstRun", "1");
        start();
    }

    void watch(CustomPopupWindow *window)
    {
        QObject::connect(window, &CustomPopupWindow::alertAccepted, [this] { events << "accepted"; });
        QObject::connect(window, &CustomPopupWindow::alertCancelled, [this] { events << "cancelled"; });
        QObject::connect(window, &CustomPopupWindow::popupClosed, [this] { events << "closed"; });
    }

    QStringList events;
};

RUN_ON_PHONE_AND_TABLET(PopupManagerTest);

TEST_P(PopupManagerTest, AnAnswerIsReportedBeforeTheWindowCloses)
{
    for (const char *button : {"acceptButton", "cancelButton"}) {
        watch(PopupManager::createAlert("Title", "Sure?", PopupManagerAlertMode::ModeConfirm));
        tap(button);
    }
    watch(PopupManager::createAlert("Title", "<b>Plain</b>"));
    const QRectF container = waitFor("popupContainer").bounds;
    EXPECT_EQ(container.width(), 300);
    // The text is looked up with its tags, so the message must appear literally and not as bold
    // text.
    EXPECT_EQ(waitFor("<b>Plain</b>").bounds.left() - container.left(), onPhone() ? 25 : 35)
        << "the window's side padding and the alert's own";
    tap("OK");

    // The two confirm alerts each give an answer and then close; the alert in the default mode
    // closes on OK without reporting an answer.
    EXPECT_EQ(events, QStringList({"accepted", "closed", "cancelled", "closed", "closed"}));
    EXPECT_FALSE(PopupManager::hasOpenPopups());
}

TEST_P(PopupManagerTest, AWindowBlocksTheScreenBelowUnlessToldNotTo)
{
    CustomPopupWindow *window = PopupManager::createPopup({.title = "Small", .width = 100, .height = 80});
    tap("language_nl_NL");
    EXPECT_TRUE(sees("languagesList"));

    window->setBlockGlobalMouseEvents(false);
    tap("language_nl_NL");
    EXPECT_TRUE(sees("parksList"));
    tap("closeButton");
    EXPECT_FALSE(PopupManager::hasOpenPopups()) << "the window stays above the next screen";
}

TEST_P(PopupManagerTest, TheUpperOfTwoBlockingWindowsTakesTheTaps)
{
    CustomPopupWindow *lower = PopupManager::createPopup({.title = "Lower", .width = 100, .height = 100});
    watch(lower);
    // Taken while the lower window is the only one, because later the name closeButton could mean
    // either window's button.
    const QPointF lowerCloseButton = waitFor("closeButton").bounds.center();
    PopupManager::createPopup({.title = "Upper", .width = 300, .height = 300})
        ->setContent(createLayoutItem("AboutContent", nullptr));

    driver().tap(lowerCloseButton);
    EXPECT_TRUE(events.isEmpty());
    tap("closeButton");
    // With the upper window gone, the manager does not fall back to the lower one, although that
    // is still open and takes the next tap.
    EXPECT_EQ(PopupManager::lastOpenedPopupWindow(), nullptr);
    tap("closeButton");
    EXPECT_EQ(events, QStringList{"closed"});
}

TEST_P(PopupManagerTest, ALongAlertStaysOnTheScreenWithItsButton)
{
    // The title has 330 characters and the message 5600, far more than a screen holds.
    PopupManager::createAlert(QString("Long title ").repeated(30), QString("Long message. ").repeated(400));
    rotate();
    EXPECT_TRUE(device().stage().boundingRect().contains(waitFor("popupContainer").bounds));
    tap("okButton");
    EXPECT_FALSE(PopupManager::hasOpenPopups());
}

TEST_P(PopupManagerTest, AWindowClosesOnce)
{
    CustomPopupWindow *window = PopupManager::createPopupWithPhoneSupport({}, {});
    watch(window);
    PopupManager::closeActivePopup();
    // The first close leaves the window registered, so the next two calls reach a window that is
    // already closing and must not report it again.
    EXPECT_EQ(PopupManager::lastOpenedPopupWindow(), window);
    PopupManager::closeActivePopup();
    PopupManager::closePopup(window);
    EXPECT_EQ(events, QStringList{"closed"});
}

} // namespace
