/*
 * Checks that pictures much larger than the screen are decoded to a bounded size and sit where
 * they belong on the map, discount, park and home screens, and that damaged or misleading ones end
 * in an error while the rest of the screen works. servePictures() puts one set of pictures into a
 * package and starts the application with it; picture() then opens a tab and waits until its image
 * is ready or refused. Each test runs on four pairs of device and density.
 */
#include "components/ContentImage.h"

#include "components/containers/columns/ColumnBasedLayoutContainer.h"
#include "components/containers/scroll/ScrollAndZoomContainer.h"
#include "core/MainTabs.h"
#include "platform/InputLimits.h"
#include "platform/PictureDecoder.h"
#include "support/AppTest.h"
#include "support/TestPictures.h"
#include "views/map/HotspotContainer.h"

namespace {

/// Where the tips of the map's pins point, in the pixels of an 8000 x 8000 map.
const QList<QPoint> Spots{{600, 800}, {2400, 1600}, {1200, 4000}, {3200, 5200}};
/// A pin is 96 x 120 with its tip at its bottom centre; the list gives its top-left corner.
QByteArray pinsAt(const QList<QPoint> &spots)
{
    // Half the width and the full height are taken off to get from tip to corner: the spot (600,
    // 800) is listed as 552, 680.
    QByteArray list = "<pins>";
    for (const QPoint &spot : spots)
        list +=
            QString(R"(<pin type="food" x="%1" y="%2"/>)").arg(spot.x() - 48).arg(spot.y() - 120).toUtf8();
    return list + "</pins>";
}

/// The pictures of the map, the discount (and the park home) and the park's columns.
struct Pictures {
    const char *what;
    QByteArray map, discount, column;
};

struct Screen {
    const char *device;
    int dpi;
};

/// Content pictures far larger than any screen, and pictures that only pretend to be one, on the screens
/// that show them: the map, the discount, the park columns and the park home.
class ContentPicturesTest : public AppTest, public testing::WithParamInterface<Screen> {
protected:
    // Device and density are set here, before servePictures() starts the application.
    ContentPicturesTest()
    {
        useDevice(GetParam().device);
        options.dpi = GetParam().dpi;
    }

    void servePictures(const Pictures &pictures)
    {
        // Clears what the case before has stored, so that each case downloads and decodes its own
        // pictures.
        QDir(storagePath("cache")).removeRecursively();
        // The discount picture goes in under the names for phone and tablet alike, so one set of
        // pictures serves each device of the suite.
        serveDatabase(
            "CREATE TABLE promotions (id INTEGER PRIMARY KEY, type TEXT, description TEXT, week "
            "INTEGER);\n"
            "INSERT INTO promotions (type, week, description) VALUES ('FOOD', 99, 'Pizza night');\n",
            {demo::PackageFile::of("map/map.jpg", pictures.map),
             demo::PackageFile::of("map/hotspots.xml", pinsAt(Spots)),
             demo::PackageFile::of("discount/discount_portrait_phone.jpg", pictures.discount),
             demo::PackageFile::of("discount/discount_portrait.jpg", pictures.discount),
             demo::PackageFile::of("discount/discount_landscape.jpg", pictures.discount),
             demo::PackageFile::of("park/column1.jpg", pictures.column),
             demo::PackageFile::of("home/parkhome_phone.jpg", pictures.discount),
             demo::PackageFile::of("home/parkhome_tablet.jpg", pictures.discount)});
        startInPark();
    }

    /// The picture of a screen, once it is decoded or refused.
    ContentImage &picture(int tab, const QString &name)
    {
        // The view may not exist until its tab is opened, so the search is repeated until the
        // image is there, visible and no longer loading. The reference points into that view and
        // lasts only as long as it does.
        openTab(tab);
        ContentImage *image = nullptr;
        waitUntil([&] {
            image = device().window().contentItem()->findChild<ContentImage *>(name);
            return image && image->isVisible() && image->status() != ContentImage::Status::Loading;
        });
        driver().settle();
        return *image;
    }

    QSize screen() { return device().window().size(); }

    static void expectDecodedSmall(const ContentImage &image, QSize file)
    {
        // The natural size stays that of the file while the decoded picture is smaller; comparing
        // the two shows that the picture was reduced in decoding and not merely drawn smaller.
        EXPECT_EQ(image.status(), ContentImage::Status::Ready);
        EXPECT_EQ(image.naturalSize(), file);
        EXPECT_LE(std::max(image.pictureSize().width(), image.pictureSize().height()),
                  InputLimits::MaxPictureSide);
        EXPECT_LT(image.pictureSize().width(), file.width());
    }
};

INSTANTIATE_TEST_SUITE_P(
    , ContentPicturesTest,
    testing::Values(Screen{"android-phone", 160}, Screen{"android-phone", 480}, Screen{"ipad", 160},
                    Screen{"ipad", 480}),
    [](const auto &test) {
        // GoogleTest allows only letters, digits and underscores in a test name, so android-phone
        // at 160 becomes android_phone_160dpi.
        return QString("%1_%2dpi").arg(test.param.device).arg(test.param.dpi).replace('-', '_').toStdString();
    });

TEST_P(ContentPicturesTest, LargePicturesShowDecodedForTheScreenAndThePinsPointAtTheirSpots)
{
    const QSize map(8000, 8000);
    const Pictures cases[] = {
        {"JPEG and paletted PNG", markedPicture(map, "JPG", Spots), markedPicture({6000, 6000}, "JPG"),
         markedPicture({6000, 6000}, "PNG")},
        // Each is four bytes a pixel, so that a full-size decode of any would be far beyond the limit.
        {"interlaced PNG with alpha", interlacedPicture(map, Spots), interlacedPicture({6000, 6000}),
         interlacedPicture({6000, 6000})},
    };
    for (const Pictures &test : cases) {
        SCOPED_TRACE(test.what);
        servePictures(test);
        const ContentImage &home = *qobject_cast<ContentImage *>(waitFor("welcomeImage").item);
        waitUntil([&] { return home.status() != ContentImage::Status::Loading; });
        expectDecodedSmall(home, {6000, 6000});

        const ContentImage &mapImage = picture(MainTabs::TABBARINDEX_MAP, "mapImage");
        expectDecodedSmall(mapImage, map);
        const int longerSide = std::max(screen().width(), screen().height());
        // The decoded picture may stay below the wanted width by a factor of up to the square root
        // of 2: if 2160 were wanted, 1528 would do.
        EXPECT_GE(mapImage.pictureSize().width(),
                  std::min<qreal>(InputLimits::MaxPictureSide, ContentImage::ZOOMED_SCREENS * longerSide)
                      / std::sqrt(2.0))
            << "sharp up to three screens' worth";
        const auto *scroller = qobject_cast<ScrollAndZoomContainer *>(waitFor("mapScroller").item);
        const QSizeF shown = QSizeF(mapImage.pictureSize()) * scroller->zoom();
        // Zoom times picture size is what the guest sees, and its shorter side must reach the
        // longer side of the viewport; half a pixel is left for rounding.
        EXPECT_GE(std::min(shown.width(), shown.height()),
                  std::max(scroller->width(), scroller->height()) - 0.5)
            << "the map covers the screen";
        EXPECT_FALSE(sees("loadingText"));

        const QList<HotspotPin *> pins = mapImage.parentItem()->findChild<HotspotContainer *>()->pins();
        // The loop below pairs pins and spots by index, so a missing pin has to end the test here.
        ASSERT_EQ(pins.size(), Spots.size());
        // The spots are in pixels of the file, the image item in those of the decoded picture.
        // Decoded to 2000 wide, the scale is 0.25 and the spot (2400, 1600) lies at (600, 400).
        // Both points are then mapped to the scene, so that zoom and scrolling apply to each
        // alike.
        const qreal scale = qreal(mapImage.pictureSize().width()) / map.width();
        for (qsizetype index = 0; index < pins.size(); ++index) {
            const QPointF tip = pins[index]->mapToScene({pins[index]->width() / 2, pins[index]->height()});
            const QPointF spot = mapImage.mapToScene(QPointF(Spots[index]) * scale);
            EXPECT_NEAR(tip.x(), spot.x(), 1) << "pin " << index;
            EXPECT_NEAR(tip.y(), spot.y(), 1) << "pin " << index;
        }

        const ContentImage &discount = picture(MainTabs::TABBARINDEX_DISCOUNT, "discountImage");
        expectDecodedSmall(discount, {6000, 6000});
        // A tablet sizes the discount's part by the picture, so it is decoded for the screen before its part
        // is known, and never larger.
        EXPECT_LE(discount.pictureSize().width(),
                  std::max({discount.width(), discount.height(), qreal(longerSide)}) + 1)
            << "decoded no larger than it is shown or than the screen";

        const ContentImage &column = picture(MainTabs::TABBARINDEX_PARK, "columnImage");
        expectDecodedSmall(column, {6000, 6000});
        const auto *columnScroller =
            qobject_cast<ColumnBasedLayoutContainer *>(waitFor("columnBasedLayoutContainer").item)
                ->getColumn(0)
                ->findChild<ScrollAndZoomContainer *>("scrollContainer");
        EXPECT_NEAR(column.pictureSize().width() * columnScroller->zoom(), columnScroller->width(), 1)
            << "the picture fits its column";
    }
}

TEST_P(ContentPicturesTest, APictureThatLiesAboutItsSizeOrDrawsAFileOfTheDeviceShowsNothing)
{
    // A real picture that can be drawn, so that the SVG would show something if its path were
    // followed.
    store("secret.png", markedPicture({400, 400}, "PNG", {{200, 200}}));
    const QByteArray svg = svgShowing(storagePath("secret.png"));
    const QByteArray liar = jpegClaiming({20000, 20000});
    // Two thirds of the bytes remain, the header with the size among them, so the error has to
    // come from decoding the picture itself.
    const auto cut = [](QByteArray bytes) { return bytes.chopped(bytes.size() / 3); };
    const QByteArray cutJpeg = cut(markedPicture({6000, 6000}, "JPG"));
    const QByteArray cutInterlaced = cut(interlacedPicture({6000, 6000}));

    const Pictures cases[] = {
        {"a small file that claims 20000 x 20000", liar, liar, liar},
        {"SVG that draws a file by its path", svg, svg, svg},
        {"a JPEG that ends a third early", cutJpeg, cutJpeg, cutJpeg},
        {"an interlaced PNG that ends a third early", cutInterlaced, cutInterlaced, cutInterlaced},
    };
    for (const Pictures &test : cases) {
        SCOPED_TRACE(test.what);
        servePictures(test);

        const ContentImage &map = picture(MainTabs::TABBARINDEX_MAP, "mapImage");
        EXPECT_EQ(map.status(), ContentImage::Status::Error);
        // A refused picture has to take the loading text away as well.
        EXPECT_FALSE(sees("loadingText"));
        EXPECT_EQ(map.parentItem()->findChild<HotspotContainer *>()->pins().size(), Spots.size())
            << "the pins still load";
        EXPECT_EQ(picture(MainTabs::TABBARINDEX_DISCOUNT, "discountImage").status(),
                  ContentImage::Status::Error);
        EXPECT_EQ(picture(MainTabs::TABBARINDEX_PARK, "columnImage").status(), ContentImage::Status::Error);
        EXPECT_TRUE(sees("Pizza night")) << "the column's text still shows";
    }
}

} // namespace
