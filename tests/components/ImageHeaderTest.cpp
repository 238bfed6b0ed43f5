/*
 * Checks how a list of header pictures is split and how the carousels show it, with touch and with
 * mouse. The fixture starts the app and stores one good and one broken picture; showCarousel()
 * then creates a carousel and hands it its list. Time is a clock that the test moves itself, so
 * pageAfter() can check the six seconds between pages to the millisecond. Heights follow from a
 * picture of 1392 by 464, which is three times as wide as high.
 */
#include "components/imageheader/ImageHeaderDataObject.h"
#include "components/imageheader/NewImageHeader.h"
#include "support/Gestures.h"

#include <QBuffer>

namespace {

// Encodes a plain picture as PNG in memory, so that a test can choose the proportions and use the
// bytes for a file or for a server reply.
QByteArray picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST(ImageHeaderDataObjectTest, SplitsAtEveryCommaAndChangesNothing)
{
    // An object without text gives one empty entry, not an empty list. Spaces and empty entries
    // stay, so leaving them out is up to the user of the list.
    EXPECT_EQ(ImageHeaderDataObject{}.headerImagesList(), QStringList{""});
    EXPECT_EQ(ImageHeaderDataObject{"a,, b,"}.headerImagesList(), (QStringList{"a", "", " b", ""}));
}

class CarouselTest : public GestureTest {
protected:
    void SetUp() override
    {
        start();
        store("wide.png", picture(1392, 464));
        store("broken.png", "no picture");
        wide = storagePath("wide.png");
    }

    // Sets carousel and strip, which the other helpers use, so it has to come first in a test that
    // calls them.
    void showCarousel(const QByteArray &type, const QVariant &images)
    {
        carousel = qobject_cast<HeaderCarousel *>(show(type + " { width: 360 }"));
        strip = carousel->findChild<PagedStrip *>();
        carousel->setImages(images);
        driver().settle();
    }

    // Moves the clock, then waits for a slide that this may have started, since the leading page
    // is only settled after it. Calls add up: 5999 ms and then 1 ms make one full interval.
    int pageAfter(std::chrono::milliseconds time)
    {
        clock.advance(time);
        waitUntil([this] { return !strip->isSliding(); });
        return strip->leadingPage();
    }

    QString wide;
    HeaderCarousel *carousel = nullptr;
    PagedStrip *strip = nullptr;
};

RUN_WITH_FINGER_AND_MOUSE(CarouselTest);

TEST_P(CarouselTest, CyclesUnlessItIsHeldPausedOrOffTheStage)
{
    // The empty entry gets no page, so there are three, and the third turn leads back to page 0.
    showCarousel("NewImageHeader", QStringList{wide, "", wide, wide});
    // A border takes 12 of the 360, and 348 / 3 = 116.
    EXPECT_EQ(carousel->height(), 116 + 12);
    EXPECT_EQ(pageAfter(5999ms), 0);
    EXPECT_EQ(pageAfter(1ms), 1);
    EXPECT_EQ(pageAfter(6s), 2);
    EXPECT_EQ(pageAfter(6s), 0);

    press({180, 60});
    EXPECT_EQ(pageAfter(20s), 0);
    // The interval starts anew at the release, and again after the swipe; the 20 seconds under the
    // finger do not count.
    release();
    EXPECT_EQ(pageAfter(5999ms), 0);
    swipe({300, 60}, {100, 60});
    EXPECT_EQ(pageAfter(5999ms), 1);
    EXPECT_EQ(pageAfter(1ms), 2);

    carousel->pause();
    EXPECT_EQ(pageAfter(20s), 2);
    // Resumed before it is hidden, so that only the hiding can be what stops it now.
    carousel->resume();
    carousel->setVisible(false);
    driver().settle();
    EXPECT_EQ(pageAfter(20s), 2);
    carousel->setVisible(true);
    // A page is now 300 - 12 = 288 wide, and the strip must move along to keep page 2 in place.
    carousel->setWidth(300);
    driver().settle();
    EXPECT_EQ(strip->position(), 2 * 288);
    EXPECT_EQ(pageAfter(6s), 0);
}

TEST_P(CarouselTest, ShowsOnlyWhenEveryPictureHasLoadedAndKeepsItsRoomMeanwhile)
{
    server.route("/tall.*", demo::Reply{.body = picture(100, 100)});
    server.route("/stalled.*", demo::Reply{.body = picture(100, 100), .fault = demo::Reply::Fault::Stall});
    showCarousel("NewImageHeader",
                 QVariant::fromValue(QList{QUrl::fromLocalFile(wide), QUrl(server.origin() + "/tall")}));
    waitFor("activePageDot");
    // The square picture is the highest: 348 + 12 = 360.
    EXPECT_EQ(carousel->height(), 360);

    // Room for the pictures that have loaded, or for the design size while none has; none without pictures.
    const qreal designHeight = std::round(348.0 * 150 / 440) + 12;
    for (const auto &[images, height] :
         QList<std::pair<QStringList, qreal>>{{{wide, server.origin() + "/stalled"}, 116 + 12},
                                              {{wide, storagePath("broken.png")}, 116 + 12},
                                              {{storagePath()}, designHeight},
                                              {{""}, 0},
                                              {{}, 0}}) {
        carousel->setImages(images);
        driver().settle();
        EXPECT_FALSE(carousel->isVisible()) << describe(images);
        EXPECT_EQ(carousel->height(), height) << describe(images);
    }
}

TEST_P(CarouselTest, ASwipeThatStartsOnTheDotsPages)
{
    showCarousel("NewImageHeader", QStringList{wide, wide, wide});
    // The height is read from the screen, as it depends on the pictures.
    const qreal dotsY = waitFor("indicator").bounds.center().y();
    swipe({300, dotsY}, {100, dotsY});
    // No time passes, so only the swipe can have turned the page.
    EXPECT_EQ(pageAfter(0ms), 1);
}

TEST_P(CarouselTest, TakesItsListFromALayout)
{
    const QQuickItem *item =
        show("NewImageHeader { width: 300; borderless: true; images: ['" + wide.toUtf8() + "', ''] }");
    // Without a border the full width counts: 300 / 3 = 100.
    EXPECT_EQ(item->height(), 100);
}

TEST_P(CarouselTest, TheFixedCarouselKeepsEmptyPagesAndItsHeight)
{
    showCarousel("ImageHeader", QStringList{wide, ""});
    // The height comes from the width alone, about 122.7, neither rounded nor taken from the
    // pictures.
    EXPECT_DOUBLE_EQ(carousel->height(), 150.0 * 360 / 440);
    press({180, 60});
    EXPECT_EQ(pageAfter(6s), 0);
    release();
    // Page 1 is the empty entry, which this carousel keeps as a page.
    EXPECT_EQ(pageAfter(6s), 1);
}

} // namespace
