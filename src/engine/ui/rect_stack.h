// Rectangles lifted clear of one another, as the names over heads are.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/ui/rect.h"

namespace halcyra {

// What the rectangles keep off besides one another: frames that stand over them, such as the panels at the top of the
// screen.
struct StackFrames {
    std::vector<Rect> rects;
    // Between a rectangle and the lower edge of a frame that it keeps below.
    float gap = 0;
};

// Takes the rectangles in order and lifts each above the earlier ones that it covers: while it overlaps an earlier one
// over a width of at least `leastWidth`, it rises to `gap` above the top of the first such one, at most once for each
// earlier rectangle. The first stays where it is. A rectangle that would then cross a frame, having risen or not,
// falls instead from its own place: below each frame that it crosses and each earlier rectangle that it covers, until
// it is clear of all of them. Each move is told to `risen`, with the rectangle's place in the list, as it is made (a
// fall as a rise below zero). Earlier rectangles are found from a grid of squares, so that a crowd costs in step with
// its size.
void StackRects(std::vector<Rect>& rects, float leastWidth, float gap, const StackFrames& frames,
                const std::function<void(size_t index, float rise)>& risen);

}  // namespace halcyra
