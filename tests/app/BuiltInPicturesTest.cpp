/*
 * Checks that pictures from the app's resources are not enlarged on screen, and that the splash
 * picture chosen for a device is large enough. The first test drives the app through its screens
 * on three devices at two densities, gathers the ContentImage items of the window and compares
 * their drawn size with their natural one. The second starts no app and reads the sizes of the
 * splash files alone.
 */
#include "app/QMSplashScreen.h"
#include "components/ContentImage.h"
#include "core/MainTabs.h"
#include "platform/Density.h"
#include "simulator/DeviceModel.h"
#include "support/AppTest.h"

#include <QImageReader>

namespace {

// Walks the item tree depth first and appends to the list, so a picture nested in another picture
// is found too.
void collect(QQuickItem *item, QList<ContentImage *> &pictures)
{
    if (auto *picture = qobject_cast<ContentImage *>(item))
        pictures << picture;
    for (QQuickItem *child : item->childItems())
        collect(child, pictures);
}

/// The app's own pictures on tablets and phones of high density, each drawn at its pixels or smaller: one
/// drawn larger looks soft.
class BuiltInPicturesTest : public AppTest {
protected:
    void expectSharp(const QString &screen)
    {
        SCOPED_TRACE(screen.toStdString());
        QList<ContentImage *> pictures;
        // The named item is only what to wait for: the search starts at the root of its window, so
        // pictures outside that item are checked as well.
        collect(waitFor(screen).item->window()->contentItem(), pictures);
        waitUntil([&pictures] {
            return std::ranges::none_of(pictures, [](const ContentImage *picture) {
                return picture->status() == ContentImage::Status::Loading;
            });
        });
        int shown = 0;
        for (const ContentImage *picture : std::as_const(pictures)) {
            if (picture->source().scheme() != "qrc" || !picture->isVisible() || picture->width() <= 0
                || picture->height() <= 0)
                continue;
            // The wait above also ends for a picture that failed to load; this stops there, before
            // its natural size serves as a divisor.
            ASSERT_EQ(picture->status(), ContentImage::Status::Ready)
                << picture->source().toString().toStdString();
            const QSizeF natural = picture->naturalSize();
            const qreal across = picture->width() / natural.width();
            const qreal down = picture->height() / natural.height();
            const bool covers =
                picture->property("fit").value<ContentImage::Fit>() == ContentImage::Fit::Cover;
            // Cover scales by the larger ratio, other fits are judged by the smaller. A natural
            // 200 x 100 in an item of 150 x 150 gives 0.75 across and 1.5 down: too large for
            // Cover, fine otherwise.
            EXPECT_LE(covers ? std::max(across, down) : std::min(across, down), 1.0)
                << picture->source().toString().toStdString();
            ++shown;
        }
        // Without this, a screen on which no picture qualifies would pass unchecked.
        EXPECT_GT(shown, 0);
    }
};

TEST_F(BuiltInPicturesTest, TheIntroductionTheLanguagesTheLoadingScreenAndTheFillUpsAreDrawnForTheDensity)
{
    const auto eachDevice = [this](const std::function<void(bool phone)> &visit) {
        for (const char *device : {"android-tablet", "ipad", "android-phone"}) {
            for (const int dpi : {320, 480}) {
                SCOPED_TRACE(QString("%1 at %2 dpi").arg(device).arg(dpi).toStdString());
                useDevice(device);
                options.dpi = dpi;
                // Saved state goes before each visit, as the first of them has to meet
                // firstRunButton again on every pass.
                for (const char *file : {".QMFirstRun", ".QMLanguage", ".QMPark"})
                    QFile::remove(storagePath(file));
                QDir(storagePath("cache")).removeRecursively();
                visit(QString(device).endsWith("phone"));
            }
        }
    };
    eachDevice([this](bool phone) {
        start();
        expectSharp("firstRunButton");
        tap("firstRunButton");
        expectSharp("languagesList");
        startInPark();
        openTab(MainTabs::TABBARINDEX_DISCOUNT);
        if (!phone)
            expectSharp("fillUpImage");
    });

    // A download that does not end keeps the loading screen up.
    servePackage({.files = {demo::PackageFile::of("a", "1")}});
    server.route(".*/YQ==", demo::Reply{.body = "1", .fault = demo::Reply::Fault::Stall});
    eachDevice([this](bool) {
        // eachDevice has just removed this file; with a language stored, the start leads to the
        // park list instead of the first-run screens.
        store(".QMLanguage", "en_US");
        start();
        tap("park1");
        expectSharp("progressBar");
    });
}

TEST(SplashPictureTest, EveryScreenGetsARenderThatCoversIt)
{
    for (const DeviceModel &model : DeviceModels) {
        for (const Density &density : DensityClasses) {
            for (const bool sideways : {false, true}) {
                QSize screen = model.size * density.scaleFactor;
                if (sideways)
                    screen.transpose();
                SCOPED_TRACE(QString("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
                const QString picture = QMSplashScreen::pictureFor(screen.width() > screen.height(),
                                                                   std::max(screen.width(), screen.height()));
                // The reader takes the size without decoding the picture. For a file it cannot
                // read the size is -1 x -1, which fails both checks below.
                const QSize drawn = QImageReader(QMSplashScreen::fileFor(picture, screen)).size();
                // One pixel may be missing: a screen 1080 wide accepts a picture of 1079, but not
                // of 1078.
                EXPECT_GE(drawn.width(), screen.width() - 1);
                EXPECT_GE(drawn.height(), screen.height() - 1);
            }
        }
    }
}

} // namespace
