// Rectangles lifted clear of one another, as the names over heads are.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/ui/rect.h"

namespace halcyra {

// Takes the rectangles in order and lifts each above the earlier ones that it covers: while it overlaps an earlier one
// over a width of at least `leastWidth`, it rises to `gap` above the top of the first such one, at most once for each
// earlier rectangle. The first stays where it is. Each rise is told to `risen`, with the rectangle's place in the list,
// as it is made. Earlier rectangles are found from a grid of squares, so that a crowd costs in step with its size.
void StackRects(std::vector<Rect>& rects, float leastWidth, float gap,
                const std::function<void(size_t index, float rise)>& risen);

}  // namespace halcyra
