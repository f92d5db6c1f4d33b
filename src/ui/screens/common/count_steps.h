// The six buttons of a count popup, named by number: 0 adds one, 1 adds ten, 2 takes the most, 3 takes one away,
// 4 takes ten away and 5 goes back to none. The count stays between none and the most.
#pragma once

#include <optional>
#include <string_view>

namespace halcyra {

// The count after that button; empty for a name that is no button.
std::optional<int> SteppedCount(std::string_view button, int count, int most);

}  // namespace halcyra
