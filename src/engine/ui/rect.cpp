/*
 * Finds the upright bounds of a transformed rectangle and reads insets from text.
 */
#include "engine/ui/rect.h"

namespace halcyra {

Rect Rect::Transformed(const Mat4& matrix) const {
    const Vec2 center(matrix * Vec4(Center(), 0, 1));
    const Vec2 half = Size() / 2.0f;
    // Absolute values add up the farthest reach of both sides: a square with half sides of 1,
    // turned by 45 degrees, reaches 0.71 + 0.71 = 1.41.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

std::optional<Insets> TextForm<Insets>::Parse(std::string_view text) {
    const auto numbers = ParseValue<std::vector<float>>(text);
    if (!numbers || numbers->empty() || 4 % numbers->size() != 0) return std::nullopt;
    // Repeats a short list: "8 4" gives 8, 4, 8, 4. Three numbers were refused above, as 4 % 3 is
    // not 0.
    const auto edge = [&](size_t index) { return (*numbers)[index % numbers->size()]; };
    return Insets{edge(0), edge(1), edge(2), edge(3)};
}

}  // namespace halcyra
