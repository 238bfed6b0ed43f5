/*
 * Checks how the discount section chooses its picture and shares the screen between that picture
 * and a fill-up. The first fixture serves small pictures and opens the tab in SetUp(), so its test
 * starts with the view on screen. The second serves pictures wider than the screen in every round
 * and compares the laid out rectangles with sizes computed from the picture's proportions. Both
 * let loading and layout finish before they measure.
 */
#include "views/discount/DiscountView.h"

#include "components/ContentImage.h"
#include "core/MainTabs.h"
#include "support/AppTest.h"
#include "support/TestPictures.h"

namespace {

class DiscountViewTest : public AppTestOnDevices {
protected:
    void SetUp() override
    {
        // The tests need the pictures and not the table. Every picture has its own size, so a
        // measured side tells which one is shown.
        serveDatabase(
            "CREATE TABLE a (b INTEGER);\n",
            {demo::PackageFile::of("discount/discount_portrait_phone.jpg", jpegPicture({300, 500}), "phone"),
             demo::PackageFile::of("discount/discount_portrait.jpg", jpegPicture({600, 400}), "tablet"),
             demo::PackageFile::of("discount/discount_landscape.jpg", jpegPicture({500, 600}), "tablet")});
        startInPark();
        openTab(MainTabs::TABBARINDEX_DISCOUNT);
        view = qobject_cast<DiscountView *>(waitFor("DiscountView").item);
        image = view->findChild<ContentImage *>("discountImage");
    }

    /// The size of the picture's part, once its picture is there.
    QSizeF shown()
    {
        // Waits only until loading has ended, in success or failure. Settling afterwards lets the
        // layout take up the new size before it is read.
        waitUntil([this] { return image->status() != ContentImage::Status::Loading; });
        driver().settle();
        return image->size();
    }

    DiscountView *view = nullptr;
    ContentImage *image = nullptr;
};

RUN_ON_PHONE_AND_TABLET(DiscountViewTest);

TEST_P(DiscountViewTest, ThePictureFitsTheDeviceAndTheFillUpTakesTheRest)
{
    if (onPhone()) {
        // On a phone the part covers the whole view and leaves nothing for a fill-up. The same
        // picture stays after a turn.
        EXPECT_EQ(shown(), view->size());
        EXPECT_TRUE(image->source().path().endsWith("discount_portrait_phone.jpg"));
        rotate();
        EXPECT_EQ(view->orientation(), "landscape");
        EXPECT_TRUE(image->source().path().endsWith("discount_portrait_phone.jpg"));
        EXPECT_FALSE(sees("fillUpImage"));
        return;
    }
    // Sideways the picture keeps its width of 500 and the part takes the full height; upright,
    // further down, it keeps its height of 400 and takes the full width.
    EXPECT_EQ(shown(), QSizeF(500, view->height()));
    EXPECT_TRUE(sees("fillUpImage"));
    // Sets the orientation on the view directly, without turning the device.
    view->setOrientation("portrait");
    EXPECT_EQ(shown(), QSizeF(view->width(), 400));
    EXPECT_TRUE(image->source().path().endsWith("discount_portrait.jpg"));
}

/// Pictures wider than the screen, on both tablets at a low and a high density, sideways and upright.
class DiscountFitTest : public AppTest {};

TEST_F(DiscountFitTest, APictureWiderThanTheScreenShrinksIntoItAndTheFillUpTakesWhatIsLeft)
{
    for (const char *device : {"android-tablet", "ipad"}) {
        for (const int dpi : {160, 480}) {
            for (const qreal factor : {1.5, 4.0}) {
                SCOPED_TRACE(
                    QString("%1 at %2 dpi, %3 times as wide").arg(device).arg(dpi).arg(factor).toStdString());
                useDevice(device);
                options.dpi = dpi;
                // The model's size counts at 160 dpi, so at 480 dpi the screen has three times as
                // many pixels each way.
                const QSize screen = options.model.size * dpi / 160;
                const QSize landscape(qRound(factor * screen.width()), screen.height() / 2);
                const QSize portrait(qRound(factor * screen.width()), screen.height() / 3);
                // Each round serves other pictures under the same paths, so those cached in the
                // round before have to go first.
                QDir(storagePath("cache")).removeRecursively();
                serveDatabase(
                    "CREATE TABLE a (b INTEGER);\n",
                    {demo::PackageFile::of("discount/discount_portrait.jpg", jpegPicture(portrait), "tablet"),
                     demo::PackageFile::of("discount/discount_landscape.jpg", jpegPicture(landscape),
                                           "tablet")});
                startInPark();
                openTab(MainTabs::TABBARINDEX_DISCOUNT);
                auto *view = qobject_cast<DiscountView *>(waitFor("DiscountView").item);
                auto *image = view->findChild<ContentImage *>("discountImage");
                QQuickItem *fillUp = view->findChild<QQuickItem *>("fillUpImageContainer");

                for (const char *orientation : {"landscape", "portrait"}) {
                    SCOPED_TRACE(orientation);
                    view->setOrientation(orientation);
                    // Unlike shown(), this insists on a loaded picture, because its natural size
                    // is needed next.
                    waitUntil([image] { return image->status() == ContentImage::Status::Ready; });
                    driver().settle();
                    const QSizeF natural = image->naturalSize();
                    // Gives the largest size with the picture's proportions that fits the view. An
                    // upright picture 1.5 times as wide as the view and a third as high shrinks to
                    // two ninths of the height.
                    const QSizeF fitted = natural.scaled(view->size(), Qt::KeepAspectRatio);
                    // Part and fill-up may have different parents, so both are compared in the
                    // view's coordinates.
                    const QRectF part = image->mapRectToItem(view, image->boundingRect());
                    EXPECT_TRUE(view->boundingRect().contains(part)) << "the whole part lies on the screen";
                    if (view->orientation() == "landscape") {
                        EXPECT_EQ(part.size(), QSizeF(view->width(), view->height()));
                        // Shrunk to the full width, a sideways picture leaves the fill-up no room
                        // beside it.
                        EXPECT_EQ(fillUp->width(), 0);
                    } else {
                        EXPECT_EQ(part.size(), QSizeF(view->width(), fitted.height()));
                        // The fill-up begins exactly where the part ends and reaches the bottom,
                        // with neither gap nor overlap.
                        EXPECT_EQ(fillUp->mapRectToItem(view, fillUp->boundingRect()),
                                  QRectF(0, part.bottom(), view->width(), view->height() - part.bottom()));
                        EXPECT_TRUE(sees("fillUpImage"));
                    }
                }
            }
        }
    }
}

} // namespace
