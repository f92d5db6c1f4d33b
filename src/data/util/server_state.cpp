#include <optional>

#include "data/util/display_names.h"
#include "engine/ui/label.h"

namespace halcyra::CommonUtil {

// Shows a busy state from 0 to 4 as a word on the label, and returns the same label so that calls
// can be chained. Any other number leaves it untouched.
Label& ServerState(int busyState, Label& label) {
    struct StateLook {
        const char* text;
        std::optional<Color> color;
    };
    static const StateLook kStates[] = {
        {"원활", Color::FromBytes(212, 156, 66)}, {"보통", std::nullopt},
        {"혼잡", Color::FromBytes(248, 130, 24)}, {"불가", Color::FromBytes(255, 0, 0)},
        {"점검", Color::FromBytes(255, 0, 0)},
    };
    if (busyState < 0 || busyState >= std::ssize(kStates)) return label;

    const StateLook& state = kStates[busyState];
    label.SetText(state.text);
    // State 1 has no colour of its own, so the label keeps its present one.
    if (state.color) label.SetColor(*state.color);
    return label;
}

}  // namespace halcyra::CommonUtil
