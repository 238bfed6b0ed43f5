/*
 * Checks how the strip of advertisements rolls on its own and how it takes touches meanwhile.
 * showRoll() builds the area and gives it pages that the fixture owns; pagesAfterTicks() then
 * moves the test clock one period at a time and notes the page the strip comes to rest on. Tests
 * that show several rolls delete each before the next, since showRoll() destroys the old pages and
 * replaces both pointers.
 */
#include "components/advertisement/AdvertisementArea.h"

#include "managers/popupmanager/PopupManager.h"
#include "support/Gestures.h"

namespace {

class AdvertisementAreaTest : public GestureTest {
protected:
    void SetUp() override { start(); }

    void showRoll(int pages)
    {
        roll = qobject_cast<AdvertisementArea *>(show("AdvertisementArea { width: 320; height: 240 }"));
        strip = roll->findChild<PagedStrip *>();
        _pages.clear();
        for (int page = 0; page < pages; ++page)
            _pages.emplace_back(std::make_unique<QQuickItem>());
        QList<QObject *> images;
        for (const auto &page : _pages)
            images << page.get();
        roll->show(images, true);
        driver().settle();
    }

    // A tick is the time a page stands plus the time of a slide. Waiting for the slide to end
    // matters, because the leading page is to be read at rest.
    QList<int> pagesAfterTicks(int ticks)
    {
        QList<int> pages;
        for (int tick = 0; tick < ticks; ++tick) {
            clock.advance(AdvertisementArea::cycleTimeInMiliseconds + AdvertisementArea::animatorTime);
            waitUntil([this] { return !strip->isSliding(); });
            pages << strip->leadingPage();
        }
        return pages;
    }

    /// Each tap that reached an advertisement, from now on.
    int &countTaps()
    {
        // The counter belongs to the fixture, so the returned reference stays valid after the roll
        // is deleted and shows later taps. Call this once for each roll: a second connection would
        // count every tap twice.
        _taps = 0;
        QObject::connect(roll, &AdvertisementArea::advertisementTapped, roll, [this] { ++_taps; });
        return _taps;
    }
    /// As a new set does to the pictures of the old one.
    void dropPictures() { _pages.clear(); }

    AdvertisementArea *roll = nullptr;
    PagedStrip *strip = nullptr;

private:
    int _taps = 0;
    std::vector<std::unique_ptr<QQuickItem>> _pages;
};

RUN_WITH_FINGER_AND_MOUSE(AdvertisementAreaTest);

TEST_P(AdvertisementAreaTest, RollsToTheLastPageAndBackAndStaysOnEachEndForTwoPeriods)
{
    // With three pages the roll starts on 0, moves to 1 and 2, spends one more tick on 2, goes
    // back over 1 to 0, stays there one more tick and sets out again. A single page never moves.
    for (const auto &[pages, expected] : std::initializer_list<std::pair<int, QList<int>>>{
             {3, {1, 2, 2, 1, 0, 0, 1}}, {2, {1, 1, 0, 0, 1}}, {1, {0, 0, 0}}}) {
        showRoll(pages);
        EXPECT_EQ(pagesAfterTicks(static_cast<int>(expected.size())), expected) << pages << " pages";
        delete roll;
    }
}

TEST_P(AdvertisementAreaTest, HoldsStillWhilePressedAndGoesOnFromASwipe)
{
    showRoll(3);
    press({160, 100});
    EXPECT_EQ(pagesAfterTicks(3), (QList{0, 0, 0}));
    release();
    // The release starts a full period, so one millisecond before its end the roll still stands on
    // the first page.
    clock.advance(AdvertisementArea::cycleTimeInMiliseconds + AdvertisementArea::animatorTime - 1ms);
    driver().settle();
    EXPECT_EQ(strip->leadingPage(), 0);

    swipe({300, 100}, {20, 100});
    swipe({300, 100}, {20, 100});
    swipe({300, 100}, {20, 100});
    EXPECT_EQ(strip->leadingPage(), 2);
    // The swipe took the roll to its end while it ran forward, so it stays one more period there.
    EXPECT_EQ(pagesAfterTicks(2), (QList{2, 1}));
}

TEST_P(AdvertisementAreaTest, TakesTapsOnItsPagesButNotSwipesNorTapsOnAWindowAbove)
{
    showRoll(2);
    // Made large enough to lie beneath the button of the alert; the ASSERT below confirms it, as
    // otherwise the tap on OK would prove nothing about the roll.
    roll->setSize({500, 800});
    driver().settle();
    int taps = 0;
    QObject::connect(roll, &AdvertisementArea::advertisementTapped, [&taps] { ++taps; });
    press({160, 100});
    release();
    swipe({300, 100}, {20, 100});
    EXPECT_EQ(taps, 1) << "a swipe is no tap";

    PopupManager::createAlert("Title", "Message");
    const QRectF ok = waitFor("okButton").visibleBounds;
    ASSERT_TRUE(roll->mapRectToScene(roll->boundingRect()).contains(ok));
    press(ok.center());
    release();
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_EQ(taps, 1) << "the OK of the alert reached the page beneath";
}

TEST_P(AdvertisementAreaTest, ASwipeThatTheRollCannotFollowIsNoTap)
{
    const QPointF left(20, 100);
    const QPointF right(300, 100);
    // In these cases the strip has no page to go to, so it stays where it is and only the path of
    // the finger tells the swipe from a tap.
    for (const auto &[pages, from, to] : std::initializer_list<std::tuple<int, QPointF, QPointF>>{
             {1, right, left}, {1, left, right}, {3, left, right}}) {
        showRoll(pages);
        const int &taps = countTaps();
        swipe(from, to);
        EXPECT_EQ(taps, 0) << pages << " pages, from " << from.x();
        EXPECT_EQ(strip->leadingPage(), 0);
        delete roll;
    }

    showRoll(3);
    const int &taps = countTaps();
    swipe(right, left);
    swipe(right, left);
    swipe(right, left);
    EXPECT_EQ(strip->leadingPage(), 2);
    EXPECT_EQ(taps, 0) << "the swipe beyond the last page";
}

TEST_P(AdvertisementAreaTest, ATouchDuringASlideIsIgnored)
{
    showRoll(3);
    const int &taps = countTaps();
    clock.advance(AdvertisementArea::cycleTimeInMiliseconds + AdvertisementArea::animatorTime);
    // Makes sure that the press below really falls within a slide.
    ASSERT_TRUE(strip->isSliding());
    press({160, 100});
    EXPECT_FALSE(strip->isPressed());
    release();
    waitUntil([this] { return !strip->isSliding(); });
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(strip->leadingPage(), 1) << "the slide ran to its end";
    EXPECT_EQ(pagesAfterTicks(1), QList{2}) << "and the roll goes on";
}

TEST_P(AdvertisementAreaTest, AnEmptySetAfterAFullOneStopsTheRollAndItsDots)
{
    showRoll(3);
    EXPECT_EQ(pagesAfterTicks(1), QList{1});
    // The old pages are destroyed before the roll hears of the new set, so it must not reach for
    // them while it changes over.
    dropPictures();
    roll->show({}, true);
    driver().settle();
    EXPECT_TRUE(roll->defaultImageVisible());
    EXPECT_EQ(roll->numPages(), 0);
    EXPECT_FALSE(sees("indicator"));
    const qreal position = strip->position();
    press({160, 100});
    release();
    for (int tick = 0; tick < 3; ++tick)
        clock.advance(AdvertisementArea::cycleTimeInMiliseconds + AdvertisementArea::animatorTime);
    EXPECT_FALSE(strip->isSliding());
    EXPECT_EQ(strip->position(), position);
}

TEST_P(AdvertisementAreaTest, ShowsTheDefaultPictureOnlyForALoadedEmptySet)
{
    roll = qobject_cast<AdvertisementArea *>(show("AdvertisementArea { width: 320; height: 240 }"));
    roll->show({}, false);
    EXPECT_FALSE(roll->defaultImageVisible());
    roll->show({}, true);
    EXPECT_TRUE(roll->defaultImageVisible());
    QQuickItem page;
    roll->show({&page}, true);
    EXPECT_TRUE(roll->defaultImageVisible());
    driver().settle();
    EXPECT_EQ(page.parentItem(), roll->findChild<PagedStrip *>()->contentItem());
    // The page lives on the stack and must outlive the roll: deleting the roll has to release it
    // and not delete it.
    delete roll;
    EXPECT_EQ(page.parentItem(), nullptr);
}

} // namespace
