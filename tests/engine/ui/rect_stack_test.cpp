#include "engine/ui/rect_stack.h"

#include <gtest/gtest.h>

#include <random>

namespace halcyra {
namespace {

constexpr float kLeastWidth = 8;
constexpr float kGap = 2;

struct Rise {
    size_t index;
    float rise;
    bool operator==(const Rise&) const = default;
};

std::vector<Rise> Stack(std::vector<Rect>& rects) {
    std::vector<Rise> rises;
    StackRects(rects, kLeastWidth, kGap, [&](size_t index, float rise) { rises.push_back({index, rise}); });
    return rises;
}

// Every earlier rectangle looked at for every rise.
std::vector<Rise> StackByLookingAtAll(std::vector<Rect>& rects) {
    std::vector<Rise> rises;
    const auto covers = [](const Rect& one, const Rect& other) {
        const Rect both = one.Intersection(other);
        return !both.Empty() && both.Size().x >= kLeastWidth;
    };
    for (size_t i = 1; i < rects.size(); ++i) {
        for (size_t count = 0; count < i; ++count) {
            size_t below = 0;
            while (below < i && !covers(rects[below], rects[i])) ++below;
            if (below == i) break;
            const float rise = rects[below].max.y + kGap - rects[i].min.y;
            rects[i] = {rects[i].min + Vec2(0, rise), rects[i].max + Vec2(0, rise)};
            rises.push_back({i, rise});
        }
    }
    return rises;
}

Rect At(float x, float y, float width = 100, float height = 20) {
    return {{x, y}, {x + width, y + height}};
}

TEST(StackRects, LiftsEachAboveTheEarlierOnesItCovers) {
    // A column of three alike; one that only touches the first's side by less than the least width; one far off.
    std::vector<Rect> rects = {At(0, 0), At(0, 0), At(10, 5), At(95, 0), At(500, 0)};
    const std::vector<Rise> rises = Stack(rects);
    EXPECT_EQ(rects[0], At(0, 0));
    EXPECT_EQ(rects[1], At(0, 22));
    EXPECT_EQ(rects[2], At(10, 44)) << "rises over the first, then over the second";
    EXPECT_EQ(rects[3], At(95, 0)) << "overlaps by 5 only";
    EXPECT_EQ(rects[4], At(500, 0));
    EXPECT_EQ(rises, (std::vector<Rise>{{1, 22}, {2, 17}, {2, 22}}));
}

TEST(StackRects, MatchesLookingAtAllEarlierOnes) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-200, 1400), y(-100, 800), width(20, 180), height(10, 40);
    for (int layout = 0; layout < 20; ++layout) {
        std::vector<Rect> rects;
        for (int i = 0; i < 150; ++i) rects.push_back(At(x(random), y(random), width(random), height(random)));
        // Bars out of sight all stand at one place far off, one wide rectangle crosses many squares, and one
        // reaches without end.
        for (int i = 0; i < 30; ++i) rects.push_back(At(100'000, 0));
        rects.push_back(At(-5000, 300, 10'000, 30));
        rects.push_back({{-INFINITY, 100}, {INFINITY, 110}});
        for (int i = 0; i < 20; ++i) rects.push_back(At(x(random), y(random), width(random), height(random)));
        std::shuffle(rects.begin() + 1, rects.end(), random);

        std::vector<Rect> expected = rects;
        const std::vector<Rise> expectedRises = StackByLookingAtAll(expected);
        EXPECT_EQ(Stack(rects), expectedRises) << "layout " << layout;
        EXPECT_EQ(rects, expected) << "layout " << layout;
    }
}

}  // namespace
}  // namespace halcyra
