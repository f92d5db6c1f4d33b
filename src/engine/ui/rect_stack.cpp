/*
 * Moves overlapping rectangles apart, one after the other in list order. Each is compared only
 * with earlier ones, which have their final places by then, first rising and then, if it crosses a
 * frame, falling from where it began. A grid of squares, keyed by KeyOf and filled as each
 * rectangle settles, narrows the search to neighbours; rectangles that SpanOf calls unbounded go
 * to a separate list instead.
 */
#include "engine/ui/rect_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace halcyra {
namespace {

constexpr float kSquare = 64;
// A rectangle wider or taller than this many squares, or one that lies beyond them, is looked at by every search.
constexpr int64_t kWidestSpan = 64;
// Below 2^31, so that each square within it keeps a key of its own when KeyOf cuts the numbers to
// 32 bits.
constexpr float kFarthestSquare = 1e9f;
constexpr size_t kNone = std::numeric_limits<size_t>::max();

// The squares that a rectangle touches, ends included. When `bounded` is false they must not be
// walked.
struct Span {
    int64_t left = 0;
    int64_t right = -1;
    int64_t bottom = 0;
    int64_t top = -1;
    bool bounded = false;
};

Span SpanOf(const Rect& rect) {
    const float squares[] = {rect.min.x / kSquare, rect.max.x / kSquare, rect.min.y / kSquare, rect.max.y / kSquare};
    for (const float square : squares) {
        // Infinite, undefined or huge values have to be caught before the cast to an integer,
        // which is not defined for them.
        if (!std::isfinite(square) || std::abs(square) > kFarthestSquare) return {};
    }
    const auto at = [](float square) { return static_cast<int64_t>(std::floor(square)); };
    Span span{at(squares[0]), at(squares[1]), at(squares[2]), at(squares[3]), true};
    span.bounded = span.right - span.left < kWidestSpan && span.top - span.bottom < kWidestSpan;
    return span;
}

uint64_t KeyOf(int64_t x, int64_t y) {
    // The step through 32 unsigned bits keeps the sign of a negative `y` out of the upper half,
    // where `x` is.
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

bool Covers(const Rect& one, const Rect& other, float leastWidth) {
    const Rect both = one.Intersection(other);
    // Rectangles that only touch do not cover each other, so one that has just been moved to an
    // edge with no gap is clear.
    return !both.Empty() && both.Size().x >= leastWidth;
}

}  // namespace

void StackRects(std::vector<Rect>& rects, float leastWidth, float gap, const StackFrames& frames,
                const std::function<void(size_t index, float rise)>& risen) {
    // Indices of the rectangles already placed, by the squares that they touch, each list in rising order.
    std::unordered_map<uint64_t, std::vector<size_t>> squares;
    std::vector<size_t> everywhere;
    const auto place = [&](size_t index) {
        const Span span = SpanOf(rects[index]);
        if (!span.bounded) {
            everywhere.push_back(index);
            return;
        }
        for (int64_t x = span.left; x <= span.right; ++x) {
            for (int64_t y = span.bottom; y <= span.top; ++y) squares[KeyOf(x, y)].push_back(index);
        }
    };
    // The first of the placed rectangles before `count` that the rectangle covers.
    const auto firstBelow = [&](const Rect& rect, size_t count) {
        const Span span = SpanOf(rect);
        size_t first = kNone;
        const auto consider = [&](size_t index) {
            if (index < first && Covers(rects[index], rect, leastWidth)) first = index;
        };
        if (!span.bounded) {
            // `count` is needed only here, since the grid and `everywhere` hold nothing but
            // rectangles placed earlier.
            for (size_t index = 0; index < count; ++index) consider(index);
            return first;
        }
        for (const size_t index : everywhere) consider(index);
        for (int64_t x = span.left; x <= span.right; ++x) {
            for (int64_t y = span.bottom; y <= span.top; ++y) {
                const auto found = squares.find(KeyOf(x, y));
                // Looking up with find leaves no empty lists behind for squares that were only
                // searched.
                if (found == squares.end()) continue;
                for (const size_t index : found->second) {
                    // The list rises, so nothing after this index can come before the one already
                    // found.
                    if (index >= first) break;
                    consider(index);
                }
            }
        }
        return first;
    };

    const auto frameCrossed = [&](const Rect& rect) {
        return std::ranges::find_if(frames.rects, [&](const Rect& frame) { return frame.Overlaps(rect); });
    };
    const auto moved = [](const Rect& rect, float rise) {
        return Rect{rect.min + Vec2(0, rise), rect.max + Vec2(0, rise)};
    };

    for (size_t i = 0; i < rects.size(); ++i) {
        Rect& rect = rects[i];
        // Kept because a fall sets out from here and not from the risen place.
        const Rect start = rect;
        // Each rise clears one rectangle and may meet another earlier one, never the same one again.
        for (size_t rises = 0; rises < i; ++rises) {
            const size_t below = firstBelow(rect, i);
            if (below == kNone) break;
            // Over a top of 30 with a gap of 2, a bottom at 20 rises by 12 to 32.
            const float rise = rects[below].max.y + gap - rect.min.y;
            rect = moved(rect, rise);
            risen(i, rise);
        }
        if (frameCrossed(rect) != frames.rects.end()) {
            // Only ever down: each fall leaves one frame or rectangle wholly above, never to be met again.
            Rect fallen = start;
            // Allows one fall for each frame and earlier rectangle and one more round to find the
            // place clear; the limit ends the loop in any case.
            for (size_t falls = 0; falls <= i + frames.rects.size(); ++falls) {
                float edge = 0;
                // Frames come first, and any overlap with one counts, however narrow. With a lower
                // edge at 500 and a gap of 4, a top at 510 comes down by 14 to 496.
                if (const auto frame = frameCrossed(fallen); frame != frames.rects.end()) {
                    edge = frame->min.y - frames.gap;
                } else if (const size_t below = firstBelow(fallen, i); below != kNone) {
                    edge = rects[below].min.y - gap;
                } else {
                    break;
                }
                fallen = moved(fallen, edge - fallen.max.y);
            }
            // Told from the risen place, so that the moves add up: after a rise of 12, ending 30
            // below the start is told as -42.
            risen(i, fallen.min.y - rect.min.y);
            rect = fallen;
        }
        // Only now is the place final. Entering the rectangles in index order also keeps the lists
        // rising, which the search relies on.
        place(i);
    }
}

}  // namespace halcyra
