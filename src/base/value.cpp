/*
 * Splits text into list items and reads three angles in degrees as a rotation.
 */
#include "base/value.h"

namespace halcyra {

std::vector<std::string> SplitItems(std::string_view text) {
    if (!Contains(text, ",")) return SplitWords(text);
    std::vector<std::string> items;
    for (const std::string& item : Split(text, ',')) {
        // Empty items are kept, so "1,,2" yields three.
        items.emplace_back(Trim(item));
    }
    return items;
}

std::optional<Quat> TextForm<Quat>::Parse(std::string_view text) {
    const auto degrees = ParseValue<Vec3>(text);
    return degrees ? std::optional(FromEuler(*degrees)) : std::nullopt;
}

}  // namespace halcyra
