/*
 * Builds small portal tables out of map numbers and asks the router which exit of one map leads
 * towards another. Where a choice matters the exits carry different x values, so the position that
 * comes back names the exit picked. The last test takes the sample content instead and compares
 * whole positions.
 */
#include "modes/autoplay/map_router.h"

#include "data/tables/map_tables.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class MapRouterTest : public WorldTest {
protected:
    // Each row: a map, then its exits as "map:x" in table order. The exit's x says which one was picked.
    void UsePortals(std::initializer_list<std::pair<int, std::vector<std::pair<int, float>>>> maps) {
        std::string rows;
        for (const auto& [map, exits] : maps) {
            rows += fmt::format(R"(<portal index="{0}" map="{0}"><portal_info>)", map);
            for (const auto& [to, x] : exits) rows += fmt::format(R"(<portal_data map="{}" pos_x="{}"/>)", to, x);
            rows += "</portal_info></portal>";
        }
        UseTable<TXGameTable::XML_Portal_Table>(rows);
    }

    // The position starts out nonzero, so the zero check shows that a failed search still
    // overwrites it. The scratch list is checked after each call because the same router serves
    // the whole test, and leftovers would reach the next search.
    std::optional<float> ExitTowards(int from, int to) {
        Vec3 pos{9};
        const bool found = router.GetTeleportPos(from, to, pos);
        EXPECT_TRUE(router.pathMap.empty()) << "the scratch list is left empty";
        if (!found) {
            EXPECT_EQ(pos, kZero);
            return std::nullopt;
        }
        return pos.x;
    }

    MapRouter router;
};

TEST_F(MapRouterTest, PicksTheExitWhoseSearchTriesTheFewestMaps) {
    // 1 - 2 - 3 - 4, and 1 - 5 - 4; 6 reaches 9 through 7 or 8 alike.
    UsePortals({{1, {{2, 10}, {5, 50}}},
                {2, {{1, 0}, {3, 0}}},
                {3, {{2, 0}, {4, 0}}},
                {4, {{3, 30}, {5, 45}}},
                {5, {{1, 0}, {4, 0}}},
                {6, {{7, 1}, {8, 2}}},
                {7, {{9, 0}}},
                {8, {{9, 0}}}});
    // By 5 the search tries 5 and 4, by 2 it tries 2, 3 and 4, so x 50 wins although the exit to 2
    // is listed first.
    EXPECT_EQ(ExitTowards(1, 4), 50) << "two tries by 5 beat three by 2";
    EXPECT_EQ(ExitTowards(4, 1), 45);
    EXPECT_EQ(ExitTowards(1, 2), 10);
    EXPECT_EQ(ExitTowards(6, 9), 1) << "with equal counts the exit listed first wins";
    EXPECT_EQ(ExitTowards(1, 1), std::nullopt) << "already there";
    EXPECT_EQ(ExitTowards(1, 9), std::nullopt) << "no portal leads there";
    // The one exit of 7 leads to 9, which has no row, so the search cannot go on from there.
    EXPECT_EQ(ExitTowards(7, 1), std::nullopt) << "a map without a row";
}

TEST_F(MapRouterTest, ALoopOfThreeMapsEndsTheSearch) {
    // 1 -> 2 -> 3 -> 1 and round again, with no way to 9 anywhere: the search must give up.
    UsePortals({{1, {{2, 10}}}, {2, {{3, 0}}}, {3, {{1, 0}}}});
    // No step here returns to the map just left, so refusing to turn back would not be enough to
    // end this search.
    EXPECT_EQ(ExitTowards(1, 9), std::nullopt);
    // The 0 is the x of the exit from 2 to 3; a failed search would give no value at all.
    EXPECT_EQ(ExitTowards(2, 1), 0) << "a loop that does reach the goal is still found";

    // A loop beside the way: 1 -> 2, 2 -> 3, 3 -> 4 and 3 -> 2 (a step back), 4 -> 2 closes the loop; 2 -> 8 is the
    // goal.
    UsePortals({{1, {{2, 20}}}, {2, {{3, 0}, {8, 0}}}, {3, {{4, 0}}}, {4, {{2, 0}}}});
    EXPECT_EQ(ExitTowards(1, 8), 20);
}

TEST_F(MapRouterTest, TheSampleWorldLeadsFromTheTownToTheCanyonAndOnToTheHighlands) {
    UseSampleContent();
    Vec3 pos;
    ASSERT_TRUE(router.GetTeleportPos(1, 4, pos));
    EXPECT_EQ(pos, Vec3(80, 0, 20)) << "the town's gate to the meadow";
    ASSERT_TRUE(router.GetTeleportPos(4, 1, pos));
    EXPECT_EQ(pos, Vec3(126, 0, 108));
    ASSERT_TRUE(router.GetTeleportPos(1, 5, pos));
    EXPECT_EQ(pos, Vec3(80, 0, 20));
    ASSERT_TRUE(router.GetTeleportPos(3, 5, pos));
    EXPECT_EQ(pos, Vec3(14, 0, 20)) << "the meadow's gate to the canyon";
    ASSERT_TRUE(router.GetTeleportPos(4, 5, pos));
    EXPECT_EQ(pos, Vec3(16, 0, 76)) << "the canyon's far gate";
    ASSERT_TRUE(router.GetTeleportPos(5, 1, pos));
    // The same numbers as the meadow's gate, but a place on map 5: the result lies on the map the
    // search starts from.
    EXPECT_EQ(pos, Vec3(14, 0, 20));
}

}  // namespace
}  // namespace halcyra::test
