/*
 * Checks the park section, a row of five columns that each show a picture and can carry promotion
 * texts chosen by week. One group of tests serves promotion rows and reads the texts back from the
 * columns; the other works the zoom, scrolling and paging with gestures and buttons. Each test
 * serves its database and pictures first, then starts the park, opens the tab and looks up the
 * container that gives access to the columns. Columns are counted from 0, but picture files and
 * pages from 1. Scroll offsets are 0 at the start and become negative as the content moves left or
 * up.
 */
#include "components/containers/columns/ColumnBasedLayoutContainer.h"
#include "core/MainTabs.h"
#include "platform/Density.h"
#include "support/Gestures.h"
#include "support/TestPictures.h"
#include "views/park/ParkColumnScroll.h"

#include <QFontMetricsF>

namespace {

/// The test clock's day lies in week 24.
class ParkViewTest : public AppTest {
protected:
    // Builds the whole script for one table. The values go in unescaped, so a type or text must
    // not hold a single quote.
    static QString promotions(const QList<std::tuple<const char *, int, const char *>> &rows)
    {
        QString script = "CREATE TABLE promotions (id INTEGER PRIMARY KEY, type TEXT, description TEXT, week "
                         "INTEGER);\n";
        for (const auto &[type, week, text] : rows)
            script += QString("INSERT INTO promotions (type, week, description) VALUES ('%1', %2, '%3');\n")
                          .arg(type)
                          .arg(week)
                          .arg(text);
        return script;
    }

    // Has to run before column(), scroller() and texts(), which use the container found here. The
    // pointer belongs to the view just opened, so it is fetched again on each call.
    void openPark(const QString &script)
    {
        serveDatabase(script, {demo::PackageFile::of("park/column1.jpg", jpegPicture({800, 1280})),
                               demo::PackageFile::of("park/column2.jpg", jpegPicture({200, 300}))});
        startInPark();
        openTab(MainTabs::TABBARINDEX_PARK);
        container = qobject_cast<ColumnBasedLayoutContainer *>(waitFor("columnBasedLayoutContainer").item);
    }

    // The cast is used unchecked: the index must lie below numColumns().
    ParkColumnScroll &column(int index)
    {
        return *qobject_cast<ParkColumnScroll *>(container->getColumn(index));
    }
    ScrollAndZoomContainer &scroller(int index)
    {
        return *column(index).findChild<ScrollAndZoomContainer *>("scrollContainer");
    }
    // Gives two entries per column, the main text and then the secondary one, so column 1 fills
    // entries 2 and 3. A column without a promotion still gives two empty strings, which keeps the
    // positions fixed.
    QStringList texts()
    {
        QStringList shown;
        for (int index = 0; index < container->numColumns(); ++index)
            shown << column(index).property("promoText").toString()
                  << column(index).property("secondaryPromoText").toString();
        return shown;
    }

    ColumnBasedLayoutContainer *container = nullptr;
};

TEST_F(ParkViewTest, EachColumnShowsTheTextOfThisWeekOrTheNextThatHasOne)
{
    struct Case {
        const char *what;
        QList<std::tuple<const char *, int, const char *>> rows;
        QStringList texts;
    };
    // Seen from week 24, FOOD passes over week 22 and takes 26 rather than 27. KIDS & FUN has a
    // text for this very week, SPORT & ACTIE takes the distant week 30, and ZWEM & RELAX has just
    // a past one, so its column stays empty.
    const QList<std::tuple<const char *, int, const char *>> others{
        {"FOOD", 22, "past"},       {"FOOD", 26, "food"},           {"FOOD", 27, "later"},
        {"KIDS & FUN", 24, "kids"}, {"SPORT & ACTIE", 30, "sport"}, {"ZWEM & RELAX", 23, "past"}};
    // SHOPS and ENTERTAINMENT share column 1, and each picks its own week: 24 and 25 in the first
    // case. The second text depends on the first, so without shops the entertainment is not shown
    // even when it is for this week.
    const Case cases[] = {
        {"shops and entertainment",
         others
             + QList<std::tuple<const char *, int, const char *>>{{"SHOPS", 24, "shops"},
                                                                  {"ENTERTAINMENT", 25, "show"}},
         {"food", "", "shops", "show", "", "", "kids", "", "sport", ""}},
        {"no shops: no entertainment either",
         others + QList<std::tuple<const char *, int, const char *>>{{"ENTERTAINMENT", 24, "show"}},
         {"food", "", "", "", "", "", "kids", "", "sport", ""}},
        {"shops without entertainment",
         others + QList<std::tuple<const char *, int, const char *>>{{"SHOPS", 24, "shops"}},
         {"food", "", "shops", "", "", "", "kids", "", "sport", ""}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        QDir(storagePath("cache")).removeRecursively();
        openPark(promotions(test.rows));
        // The sport text is present in each case, so it can signal that the texts have arrived. An
        // empty column could not, as it looks the same before and after loading.
        waitUntil([this] { return !column(4).property("promoText").toString().isEmpty(); });
        EXPECT_EQ(texts(), test.texts);
    }
}

TEST_F(ParkViewTest, AFailedQueryLeavesTheColumnsWithTheirPictures)
{
    openPark("CREATE TABLE other (a INTEGER);\n");
    waitUntil([this] { return log.contains("PromoManager databaseQueryErrorHandler"); });
    EXPECT_EQ(container->numColumns(), 5);
    // Five columns with two texts each give ten empty strings.
    EXPECT_EQ(texts(), QStringList(10, ""));
}

TEST_F(ParkViewTest, AColumnOfANarrowPictureKeepsItsTextReadableAtEveryDensity)
{
    const QString text = "Diese Woche: Pfannkuchenfest im Flipping Fox, mittwochs essen Kinder gratis.";
    for (const char *device : {"android-phone", "android-tablet"}) {
        for (const int dpi : {160, 480, 560, 640, 800}) {
            SCOPED_TRACE(QString("%1 at %2 dpi").arg(device).arg(dpi).toStdString());
            useDevice(device);
            options.dpi = dpi;
            QDir(storagePath("cache")).removeRecursively();
            // The pointer from qPrintable() is valid until the end of this statement; promotions()
            // has copied the text into its script by then.
            serveDatabase(promotions({{"FOOD", 24, qPrintable(text)}}),
                          {demo::PackageFile::of("park/column1.jpg", jpegPicture({300, 400}))});
            startInPark(1, "de_DE");
            openTab(MainTabs::TABBARINDEX_PARK);
            container =
                qobject_cast<ColumnBasedLayoutContainer *>(waitFor("columnBasedLayoutContainer").item);
            waitUntil([this] { return column(0).property("promoText") != ""; });
            auto *image = column(0).findChild<QQuickItem *>("columnImage");
            // The implicit width stays 0 until the picture has been loaded, and the layout
            // measured below depends on it.
            waitUntil([image] { return image->implicitWidth() > 0; });
            driver().settle();

            const QQuickItem *paragraph = column(0).findChild<QQuickItem *>("promoText");
            const qreal zoom = scroller(0).zoom();
            // Paddings and widths are in the column's own units; multiplying by the zoom gives the
            // size on the screen. A paragraph 400 wide with paddings of 10 at zoom 0.8 has a line
            // of 304.
            const qreal lineWidth = (paragraph->width() - paragraph->property("leftPadding").toReal()
                                     - paragraph->property("rightPadding").toReal())
                                    * zoom;
            EXPECT_GE(lineWidth, dp(250)) << "a line holds a few words";
            EXPECT_GE(paragraph->width() * zoom, column(0).width() - 2 * ParkColumnScroll::PADDING - 1);
            const QFontMetricsF metrics(paragraph->property("font").value<QFont>());
            // A word wider than the line would be broken or cut off. The font is measured
            // unzoomed, so the word is multiplied by the same zoom as the line.
            for (const QString &word : text.split(' '))
                EXPECT_LE(metrics.horizontalAdvance(word) * zoom, lineWidth)
                    << qPrintable(word) << " fits a line";
            EXPECT_EQ(image->width(), 300) << "the picture keeps its own size, in the middle";
            // The centre is mapped into the column, so zoom and scrolling are included in the
            // comparison.
            EXPECT_DOUBLE_EQ(image->mapToItem(&column(0), image->boundingRect().center()).x(),
                             column(0).width() / 2);
        }
    }
}

class ParkColumnTest : public GestureTest {};

RUN_WITH_FINGER_AND_MOUSE(ParkColumnTest);

TEST_P(ParkColumnTest, APictureFitsItsColumnAndTurningThePageOrTheDeviceZoomsItOut)
{
    serveDatabase(
        "CREATE TABLE promotions (id INTEGER PRIMARY KEY, type TEXT, description TEXT, week INTEGER);\n",
        {demo::PackageFile::of("park/column1.jpg", jpegPicture({800, 2000})),
         demo::PackageFile::of("park/column2.jpg", jpegPicture({200, 1500}))});
    startInPark();
    openTab(MainTabs::TABBARINDEX_PARK);
    auto *container = qobject_cast<ColumnBasedLayoutContainer *>(waitFor("columnBasedLayoutContainer").item);
    const auto scroller = [container](int index) {
        return container->getColumn(index)->findChild<ScrollAndZoomContainer *>("scrollContainer");
    };
    waitUntil([&] { return scroller(0)->zoom() < 1; });
    // The column is 360 wide and loses 20 to padding, so a picture of 800 is shown at 340 / 800 =
    // 0.425. The second picture, 200 wide, fits already and stays at 1.
    EXPECT_DOUBLE_EQ(scroller(0)->zoom(), (360.0 - 20) / 800);
    EXPECT_EQ(scroller(1)->zoom(), 1) << "a narrow picture is not enlarged";

    swipe({180, 400}, {180, 200});
    EXPECT_LT(scroller(0)->scrollY(), -100) << "a vertical move scrolls the column";
    swipe({300, 300}, {100, 300});
    EXPECT_EQ(container->currentPage(), 2) << "at the smallest zoom a sideways move turns the page";
    swipe({100, 300}, {300, 300});
    EXPECT_EQ(container->currentPage(), 1);

    // At zoom 1 the picture is 800 wide in a space of 340, which leaves 460 to pan.
    scroller(0)->setZoom(1);
    swipe({300, 300}, {100, 300});
    EXPECT_EQ(container->currentPage(), 1) << "zoomed in, the picture pans";
    EXPECT_LT(scroller(0)->scrollX(), -100);
    // The first swipe brings the picture back to its left edge; the second starts at that edge and
    // is offered to the paging, which has no earlier page.
    swipe({100, 300}, {300, 300});
    swipe({100, 300}, {300, 300});
    EXPECT_EQ(scroller(0)->scrollX(), 0);
    EXPECT_EQ(container->currentPage(), 1) << "the first page has nothing before it";
    // 340 - 800 = -460 is the furthest the picture can pan, so its right edge is in view.
    scroller(0)->setScrollX(340 - 800);
    swipe({300, 300}, {100, 300});
    EXPECT_EQ(container->currentPage(), 2) << "at its edge, the zoomed picture leaves the swipe to the page";
    tap("pagingPrev");
    ASSERT_EQ(container->currentPage(), 1);
    // Zoomed in once more, so that the check after the page turn can tell whether turning the page
    // zooms the column out.
    scroller(0)->setZoom(1);

    tap("pagingNext");
    EXPECT_EQ(scroller(0)->zoom(), scroller(0)->minZoom());
    swipe({180, 400}, {180, 200});
    EXPECT_LT(scroller(1)->scrollY(), 0);
    rotate();
    // Turning the device resets the column in view to its top, and the first column still sits at
    // its smallest zoom, whatever that is at the new width.
    EXPECT_EQ(scroller(1)->scrollY(), 0);
    EXPECT_EQ(scroller(0)->zoom(), scroller(0)->minZoom());
}

/// Five tall pictures, so that every column zooms.
class ParkPagingTest : public AppTestOnDevices {
protected:
    void SetUp() override
    {
        QList<demo::PackageFile> pictures;
        for (int number = 1; number <= 5; ++number)
            pictures << demo::PackageFile::of(QString("park/column%1.jpg").arg(number),
                                              jpegPicture({800, 1280}));
        serveDatabase(
            "CREATE TABLE promotions (id INTEGER PRIMARY KEY, type TEXT, description TEXT, week INTEGER);\n",
            pictures);
        startInPark();
        openTab(MainTabs::TABBARINDEX_PARK);
        container = qobject_cast<ColumnBasedLayoutContainer *>(waitFor("columnBasedLayoutContainer").item);
        // Waiting for the first column to zoom out ensures that its picture has been loaded and
        // fitted before a test begins.
        waitUntil([this] { return zoomedOut(0); });
    }

    ScrollAndZoomContainer &scroller(int column) const
    {
        return *container->getColumn(column)->findChild<ScrollAndZoomContainer *>("scrollContainer");
    }
    bool zoomedOut(int column) const
    {
        // Being at the minimum is not enough: a column that has nothing to shrink has a minimum of
        // 1 and would pass. The first condition demands that the picture was really made smaller.
        return scroller(column).zoom() < 1 && scroller(column).zoom() == scroller(column).minZoom();
    }
    bool anyZoomedIn() const
    {
        for (int column = 0; column < container->numColumns(); ++column) {
            if (!zoomedOut(column))
                return true;
        }
        return false;
    }
    /// The first page of `pagingPrev`, the last of `pagingNext`.
    void goToTheEndOf(const QString &button)
    {
        container->setCurrentPage(button == "pagingPrev" ? 1 : container->numPages(), false);
        driver().settle();
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_FALSE(waitFor(button).item->isEnabled());
    }

    ColumnBasedLayoutContainer *container = nullptr;
};

RUN_ON_PHONE_AND_TABLET(ParkPagingTest);

TEST_P(ParkPagingTest, ATapOnAGreyedPagingButtonActsOnNothingAndOneOnAnEnabledButtonPagesOnce)
{
    // Two taps on a picture would zoom it in.
    for (const QString button : {"pagingPrev", "pagingNext"}) {
        SCOPED_TRACE(button.toStdString());
        goToTheEndOf(button);
        const int page = container->currentPage();
        // The two taps follow each other closely, so if the greyed button let them through, the
        // picture beneath would take them for a double tap.
        tap(button);
        tap(button);
        EXPECT_EQ(container->currentPage(), page);
        EXPECT_FALSE(anyZoomedIn());
    }

    // The loop has ended on the last page, so the way back is open and the way forward is not. The
    // order of these taps relies on that.
    tap("pagingPrev");
    EXPECT_EQ(container->currentPage(), container->numPages() - 1);
    tap("pagingNext");
    EXPECT_EQ(container->currentPage(), container->numPages());

    const QPointF picture = waitFor("columnImage").visibleBounds.center();
    // The counterpart to the loop above: the same two taps do zoom when they land on the picture,
    // so the earlier checks were able to fail.
    driver().tap(picture);
    driver().tap(picture);
    EXPECT_TRUE(anyZoomedIn()) << "a double tap on the picture zooms it";
}

TEST_P(ParkPagingTest, ASwipeThatStartsOnAGreyedPagingButtonTurnsThePage)
{
    // The buttons lie at the edges: the finger starts on the button's inner half and slides off the screen,
    // as a thumb does.
    const qreal way = dp(120);
    struct Case {
        const char *button;
        qreal way;
        int page;
    };
    // A positive page counts from the front and a negative one from the end: with 5 pages, -1
    // means page 4. A drag to the left turns to the next page, one to the right to the previous
    // page.
    for (const Case &test : {Case{"pagingPrev", -way, 2}, Case{"pagingNext", way, -1}}) {
        SCOPED_TRACE(test.button);
        goToTheEndOf(test.button);
        const int expected = test.page > 0 ? test.page : container->numPages() + test.page;
        const QRectF button = waitFor(test.button).visibleBounds;
        // The start is shifted against the direction of the drag. For a button 60 wide with its
        // centre at 30 and a way of -120, the finger starts at 30 + 20 = 50 and ends at -70,
        // beyond the edge of the screen.
        const QPointF from = button.center() - QPointF(std::copysign(button.width() / 3, test.way), 0);
        driver().drag(from, from + QPointF(test.way, 0));
        EXPECT_EQ(container->currentPage(), expected);
        EXPECT_FALSE(anyZoomedIn());
    }
}

} // namespace
