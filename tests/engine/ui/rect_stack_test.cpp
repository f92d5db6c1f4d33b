#include "engine/ui/rect_stack.h"

#include <gtest/gtest.h>

#include <random>

namespace halcyra {
namespace {

constexpr float kLeastWidth = 8;
constexpr float kGap = 2;
constexpr float kFrameGap = 4;

struct Rise {
    size_t index;
    float rise;
    bool operator==(const Rise&) const = default;
};

std::vector<Rise> Stack(std::vector<Rect>& rects, const std::vector<Rect>& frames = {}) {
    std::vector<Rise> rises;
    StackRects(rects, kLeastWidth, kGap, {frames, kFrameGap},
               [&](size_t index, float rise) { rises.push_back({index, rise}); });
    return rises;
}

Rect Moved(const Rect& rect, float rise) {
    return {rect.min + Vec2(0, rise), rect.max + Vec2(0, rise)};
}

// Every earlier rectangle and every frame looked at for every move.
std::vector<Rise> StackByLookingAtAll(std::vector<Rect>& rects, const std::vector<Rect>& frames) {
    std::vector<Rise> rises;
    const auto covers = [](const Rect& one, const Rect& other) {
        const Rect both = one.Intersection(other);
        return !both.Empty() && both.Size().x >= kLeastWidth;
    };
    const auto crossed = [&](const Rect& rect) {
        for (const Rect& frame : frames) {
            if (frame.Overlaps(rect)) return &frame;
        }
        return static_cast<const Rect*>(nullptr);
    };
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect start = rects[i];
        for (size_t count = 0; count < i; ++count) {
            size_t below = 0;
            while (below < i && !covers(rects[below], rects[i])) ++below;
            if (below == i) break;
            const float rise = rects[below].max.y + kGap - rects[i].min.y;
            rects[i] = Moved(rects[i], rise);
            rises.push_back({i, rise});
        }
        if (!crossed(rects[i])) continue;
        Rect fallen = start;
        while (true) {
            if (const Rect* frame = crossed(fallen)) {
                fallen = Moved(fallen, frame->min.y - kFrameGap - fallen.max.y);
                continue;
            }
            size_t below = 0;
            while (below < i && !covers(rects[below], fallen)) ++below;
            if (below == i) break;
            fallen = Moved(fallen, rects[below].min.y - kGap - fallen.max.y);
        }
        rises.push_back({i, fallen.min.y - rects[i].min.y});
        rects[i] = fallen;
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

// Those that would rise into a frame, or stand under one, go below it instead, and below the rectangles that they meet
// on the way down, so that a column cut by a frame hangs from its lower edge in the same order.
TEST(StackRects, KeepsBelowTheFramesWithoutRunningTogether) {
    const Rect panel{{0, 100}, {340, 200}};
    const Rect clock{{480, 60}, {810, 120}};
    const Rect screenTop{{-1000, 300}, {2000, 1000}};
    struct Case {
        const char* what;
        std::vector<Rect> rects;
        std::vector<Rect> placed;
    };
    const Case cases[] = {
        {"three in a column under the panel",
         {At(300, 90), At(305, 90), At(310, 95)},
         {At(300, 76), At(305, 54), At(310, 32)}},
        {"the second rises into the clock and falls below the first",
         {At(470, 30), At(550, 40)},
         {At(470, 30), At(550, 8)}},
        {"beside the clock, the second rises as without frames",
         {At(300, 30), At(320, 30)},
         {At(300, 30), At(320, 52)}},
        {"one cut by the screen's top comes down into it", {At(0, 0), At(500, 290)}, {At(0, 0), At(500, 276)}},
        {"under the panel and over one below it, it goes below both",
         {At(100, 50, 100, 30), At(120, 70)},
         {At(100, 50, 100, 30), At(120, 28)}},
    };
    for (const Case& one : cases) {
        std::vector<Rect> rects = one.rects;
        Stack(rects, {panel, clock, screenTop});
        EXPECT_EQ(rects, one.placed) << one.what;
    }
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

        // Frames along the top, and on every other layout none.
        std::vector<Rect> frames;
        for (int i = 0; layout % 2 == 1 && i < 3; ++i) frames.push_back(At(x(random), 700, 300, 100));

        std::vector<Rect> expected = rects;
        const std::vector<Rise> expectedRises = StackByLookingAtAll(expected, frames);
        EXPECT_EQ(Stack(rects, frames), expectedRises) << "layout " << layout;
        EXPECT_EQ(rects, expected) << "layout " << layout;
    }
}

}  // namespace
}  // namespace halcyra
