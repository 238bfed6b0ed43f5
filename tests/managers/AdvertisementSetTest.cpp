/*
 * Checks, without the app or a server, how the XML of a reply becomes a list of advertisements and
 * how their positions become the order in which they are shown. The parser returns either the
 * entries or the reason why there are none, so each test asks for the alternative it expects.
 */
#include "managers/advertisement/AdvertisementSet.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvertisementSetTest, OrdersByPositionAndLetsTheLastArrivalWin)
{
    struct Case {
        QList<int> positions;
        QList<qsizetype> order;
    };
    // Each order holds indexes into its positions. In {3, 1, 2} index 1 comes first, then 2, then
    // 0. In {2, 2} both want one slot and index 1, the later, keeps it. In {6, 1, -1} the outer
    // two lie beyond the slots.
    for (const auto &[positions, order] : std::initializer_list<Case>{
             {{3, 1, 2}, {1, 2, 0}},
             {{2, 0, 1}, {1, 2, 0}},
             // One without a position counts from 0 for all.
             {{1, 0, 2}, {1, 0, 2}},
             {{2, 2}, {1}},
             {{6, 1, -1}, {1}},
             {{0, 5}, {0}},
             {{}, {}},
         }) {
        EXPECT_EQ(AdvertisementSet::slotOrder(positions), order) << describe(positions);
    }
}

TEST(AdvertisementSetTest, ReadsEachChildAsAnAdvertisement)
{
    const auto parsed = AdvertisementSet::parseReply(R"(<set>
        <a><image_source>cG9vbC5qcGc=</image_source><link_type>internal</link_type><link>GO_TO_NEWS</link>
           <news_item_id>12</news_item_id><position>2</position></a>
        <b><image_source>bm90
IGJhc2U2NA==</image_source><position>x</position></b>
        <c><image_source>%%%</image_source><news_item_id>no</news_item_id></c>
    </set>)");
    const auto *entries = std::get_if<QList<AdvertisementEntry>>(&parsed);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ((*entries)[0].imageName, "pool.jpg");
    EXPECT_EQ((*entries)[0].link, "GO_TO_NEWS");
    EXPECT_EQ((*entries)[0].newsItemId, 12);
    EXPECT_EQ((*entries)[0].position, 2);
    // The line break within the Base64 text is skipped.
    EXPECT_EQ((*entries)[1].imageName, "not base64");
    EXPECT_EQ((*entries)[1].newsItemId, -1);
    EXPECT_EQ((*entries)[1].position, 0);
    EXPECT_EQ((*entries)[2].imageName, "");
    EXPECT_EQ((*entries)[2].newsItemId, -1);
}

TEST(AdvertisementSetTest, TellsWhyAReplyHoldsNoSet)
{
    EXPECT_TRUE(std::holds_alternative<AdvertisementSet::NotXml>(AdvertisementSet::parseReply("<set><a>")));
    EXPECT_TRUE(std::holds_alternative<AdvertisementSet::NotXml>(AdvertisementSet::parseReply("ERROR")));
    EXPECT_TRUE(
        std::holds_alternative<AdvertisementSet::Empty>(AdvertisementSet::parseReply("<set> </set>")));
}

} // namespace
