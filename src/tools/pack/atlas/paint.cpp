/*
 * Reads the colour words once, when a gradient is built, and then blends between the two stops
 * around a position.
 */
#include "tools/pack/atlas/paint.h"

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"

namespace halcyra {
namespace {

constexpr std::string_view kShadeMarks = "+-/";

Vec4 ReadColor(std::string_view word) {
    const auto fault = [word] { return Error("\"" + std::string(word) + "\" is no colour"); };
    size_t mark = word.find_first_of(kShadeMarks);
    std::optional<Color> color = Color::Parse(word.substr(0, mark));
    if (!color) throw fault();
    while (mark != std::string_view::npos) {
        const size_t next = word.find_first_of(kShadeMarks, mark + 1);
        const std::optional<float> percent = ParseNumber<float>(word.substr(0, next).substr(mark + 1));
        if (!percent) throw fault();
        // The marks apply from left to right, so "/50/50" leaves a quarter of the opacity.
        if (word[mark] == '/') {
            color->a *= *percent / 100;
        } else {
            // White or black takes on the colour's own alpha, so that shading leaves the opacity
            // alone.
            color = Lerp(*color, (word[mark] == '+' ? kWhite : kBlack).WithAlpha(color->a), *percent / 100);
        }
        mark = next;
    }
    return color->WithAlpha(1).ToVec4() * color->a;
}

}  // namespace

Gradient::Gradient(std::string_view text) {
    for (const std::string& word : SplitWords(text)) stops_.push_back(ReadColor(word));
}

Vec4 Gradient::At(float position) const {
    if (stops_.size() < 2) return Empty() ? Vec4(0) : stops_.front();
    const float along = Clamp01(position) * static_cast<float>(stops_.size() - 1);
    // Three stops at 0.75 give 1.5: halfway from stop 1 to stop 2. The cap keeps position 1 from
    // reading past the last stop.
    const size_t before = std::min(static_cast<size_t>(along), stops_.size() - 2);
    return glm::mix(stops_[before], stops_[before + 1], along - static_cast<float>(before));
}

}  // namespace halcyra
