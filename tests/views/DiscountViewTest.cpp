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
        EXPECT_EQ(shown(), view->size());
        EXPECT_TRUE(image->source().path().endsWith("discount_portrait_phone.jpg"));
        rotate();
        EXPECT_EQ(view->orientation(), "landscape");
        EXPECT_TRUE(image->source().path().endsWith("discount_portrait_phone.jpg"));
        EXPECT_FALSE(sees("fillUpImage"));
        return;
    }
    EXPECT_EQ(shown(), QSizeF(500, view->height()));
    EXPECT_TRUE(sees("fillUpImage"));
    view->setOrientation("portrait");
    EXPECT_EQ(shown(), QSizeF(view->width(), 400));
    EXPECT_TRUE(image->source().path().endsWith("discount_portrait.jpg"));
}

} // namespace
