/*
 * Tests the paging of columns on two levels: the arithmetic of ColumnLayout by itself, and the
 * container on a screen with seven columns, moved by swipes, buttons, rotation and calls. Pages
 * count from 1, with 0 for no page at all, while columns count from 0. Upright, one column of 360
 * fills a page, so page n rests at (n - 1) * 360.
 */
#include "components/containers/columns/ColumnBasedLayoutContainer.h"

#include "components/containers/columns/PagedColumn.h"
#include "support/Gestures.h"

namespace {

TEST(ColumnLayoutTest, SizesTheColumnsAndCountsThePages)
{
    struct Case {
        const char *what;
        QList<qreal> fixedSizes;
        ColumnSettings settings;
        qreal lastX;
        qreal lastWidth;
        int pages;
    };
    const auto flexible = [](int count) { return QList<qreal>(count, -1); };
    // The settings are the page width, the spacing, the columns on a page and their minimum width;
    // a size of -1 marks a flexible column. In the second case (1001 - 2 * 1) / 3 gives 333, and
    // the seventh column starts at 6 * (333 + 1) = 2004. Where minimums of 300 do not all fit,
    // three do, with 3 * 300 + 2 * 10 = 920 of 1010, and they grow to (1010 - 20) / 3 = 330.
    const Case cases[] = {
        {"one a page", flexible(3), {1000}, 2002, 1000, 3},
        {"three a page", flexible(7), {1001, 1, 3}, 2004, 333, 3},
        {"thirds add up to whole pages", flexible(21), {1000, 0, 3}, 20000.0 / 3, 1000.0 / 3, 7},
        {"fixed beside flexible", {200, -1}, {1000, 0}, 200, 800, 2},
        {"minimums that fit share the page", flexible(2), {1000, 0, 1, 300}, 500, 500, 1},
        {"minimums that do not fit", flexible(7), {1010, 10, 1, 300}, 2040, 330, 3},
        {"a minimum wider than the page", flexible(2), {360, 0, 1, 400}, 400, 400, 3},
        {"no width", flexible(2), {0, 0, 1, 300}, 0, 0, 0},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const ColumnLayout layout(test.fixedSizes, test.settings);
        EXPECT_NEAR(layout.columns().last().x, test.lastX, 0.001);
        EXPECT_NEAR(layout.columns().last().width, test.lastWidth, 0.001);
        EXPECT_EQ(layout.numPages(), test.pages);
    }
}

TEST(ColumnLayoutTest, TheNextPageIsCurrentAHundredPixelsOnOrAtTheEnd)
{
    const ColumnLayout layout({-1, -1, -1}, {1000});
    for (const auto &[position, page] :
         {std::pair{-20, 1}, {100, 1}, {101, 2}, {1100, 2}, {1101, 3}, {9000, 3}})
        EXPECT_EQ(layout.pageAt(position), page) << position;
    // The second column adds only 50, so the strip ends at 50, short of the hundred pixels, and
    // the last page is current nevertheless.
    EXPECT_EQ(ColumnLayout({1000, 50}, {1000, 0}).pageAt(50), 2);
    EXPECT_EQ(ColumnLayout({}, {1000}).pageAt(0), 0);
}

class PagedColumnsTest : public GestureTest {
protected:
    void SetUp() override
    {
        start();
        // Only columns near the current one get rows, and their 60 rows of 40 are far higher than
        // the screen, so that a list has room to scroll. The taps on all rows add up in one
        // counter at the root.
        container = qobject_cast<ColumnBasedLayoutContainer *>(show(R"(
            ColumnBasedLayoutContainer {
                id: root
                property int taps: 0
                width: QM.appWidth; height: QM.appHeight
                columnSpacing: 0; columnsOnPageLandscape: 2
                property Component day: PagedColumn {
                    id: column
                    property int number
                    property alias list: list
                    QMList {
                        id: list
                        anchors.fill: parent
                        model: column.nearView ? 60 : 0
                        delegate: TapButton {
                            width: list.width; height: 40; objectName: "day " + column.number
                            onClicked: ++root.taps
                        }
                    }
                }
                Component.onCompleted: { for (let i = 1; i <= 7; ++i) addColumn(day.createObject(root, {number: i})) }
            })"));
    }

    qreal position() const { return container->scrollContainer()->position(); }
    qreal listPosition(int column) const
    {
        return container->getColumn(column)
            ->property("list")
            .value<QObject *>()
            ->property("contentY")
            .toReal();
    }

    ColumnBasedLayoutContainer *container = nullptr;
};

RUN_WITH_FINGER_AND_MOUSE(PagedColumnsTest);

TEST_P(PagedColumnsTest, FollowsASwipeAndSnapsToAPage)
{
    press({300, 300});
    moveTo({140, 304});
    EXPECT_GT(position(), 100);
    EXPECT_EQ(container->currentPage(), 2);
    release();
    EXPECT_EQ(position(), 360);

    // The finger ends 100 to the left of its start, but its last move went right, so the page does
    // not change.
    press({300, 300});
    moveTo({100, 300});
    moveTo({200, 300});
    release();
    EXPECT_EQ(position(), 360) << "taken back";

    // Only 80 of 360 and still a page back: the direction of the swipe decides, not the page that
    // is nearer.
    swipe({100, 300}, {180, 300});
    EXPECT_EQ(position(), 0);
    swipe({100, 300}, {300, 300});
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(listPosition(0), 0);
}

TEST_P(PagedColumnsTest, AListInAColumnScrollsAndLeavesTheSidewaysSwipe)
{
    swipe({200, 500}, {170, 200});
    EXPECT_GT(listPosition(0), 200);
    EXPECT_EQ(position(), 0);

    swipe({300, 300}, {100, 330});
    EXPECT_EQ(position(), 360);
}

TEST_P(PagedColumnsTest, ASwipeThatStartsOnAButtonOrTheDotsPagesToo)
{
    const QRectF next = waitFor("pagingNext").bounds;
    const QRectF dots = waitFor("indicator").bounds;
    EXPECT_EQ(dots.bottom(), 720);
    EXPECT_EQ(container->getColumn(0)->height(), dots.top()) << "the columns end above the dots";
    // Page 2 and not 3: the button the swipe starts on must not count as pressed as well.
    swipe(next.center(), next.center() - QPointF(200, 0));
    EXPECT_EQ(container->currentPage(), 2);
    swipe({20, dots.center().y()}, {220, dots.center().y()});
    EXPECT_EQ(container->currentPage(), 1);
    swipe({300, dots.center().y()}, {100, dots.center().y()});
    EXPECT_EQ(container->currentPage(), 2);
    const QRectF previous = waitFor("pagingPrev").bounds;
    swipe(previous.center(), previous.center() + QPointF(200, 0));
    EXPECT_EQ(container->currentPage(), 1);
}

TEST_P(PagedColumnsTest, PagesByButtonAndKeepsItsPlaceOverARotation)
{
    tap("pagingPrev");
    for (int count = 0; count < 3; ++count)
        tap("pagingNext");
    EXPECT_EQ(container->currentPage(), 4);
    for (int index = 0; index < container->numColumns(); ++index)
        EXPECT_EQ(qobject_cast<PagedColumn *>(container->getColumn(index))->isNearView(),
                  index >= 2 && index <= 4);

    // Turned, a page holds two columns, so seven make four pages and the fourth column is on page
    // 2. Turning back must return to that column and not to the third, the first of that page.
    rotate();
    EXPECT_EQ(container->numPages(), 4);
    EXPECT_EQ(container->currentPage(), 2);
    EXPECT_TRUE(sees("day 4"));
    rotate();
    EXPECT_EQ(position(), 3 * 360);

    container->setCurrentPage(7);
    container->setCurrentPage(1);
    driver().settle();
    EXPECT_EQ(container->currentPage(), 7) << "a page change under way refuses another";
}

TEST_P(PagedColumnsTest, DuringAPageChangeTheColumnsTakeTapsButTheButtonsPageNoFurther)
{
    container->setCurrentPage(2);
    press({180, 300});
    container->setCurrentPage(3);
    release();
    EXPECT_EQ(container->property("taps").toInt(), 1);
    EXPECT_EQ(container->currentPage(), 2) << "a finger on a column ends neither the slide nor its pause";

    const QPointF next = waitFor("pagingNext").bounds.center();
    container->setCurrentPage(3);
    press(next);
    release();
    EXPECT_EQ(container->currentPage(), 3);
}

TEST_P(PagedColumnsTest, SurvivesLosingItsWidthAndItsColumns)
{
    container->setCurrentPage(3, false);
    // Without a width there are no pages, but the current one is remembered and comes back with
    // the width.
    container->setWidth(0);
    driver().settle();
    EXPECT_EQ(container->numPages(), 0);
    container->setWidth(300);
    driver().settle();
    EXPECT_EQ(container->currentPage(), 3);

    EXPECT_THROW(container->removeColumn(container), std::invalid_argument);
    EXPECT_THROW(container->getColumn(7), std::out_of_range);
    // Deleted without removeColumn(), so the container has to notice by itself; otherwise the loop
    // below would meet a dead column. The loop takes index 0 each time because the rest move up.
    delete container->getColumn(0);
    while (container->numColumns() > 0)
        container->removeColumn(container->getColumn(0));
    swipe({250, 300}, {50, 300});
    EXPECT_EQ(container->numPages(), 0);
    EXPECT_EQ(container->currentPage(), 0);
}

} // namespace
