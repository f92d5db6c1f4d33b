// The orders of the guardian lists.
#pragma once

#include <vector>

#include "base/checked.h"
#include "data/records/guardian_data.h"

namespace halcyra {

enum class GuardianOrder { NAME = 0, POWER = 1, LEVEL = 2, ISHAVE = 3, END = 4 };

// Each order falls back on the grade, the higher first; guardians that still compare equal keep no defined order.
void SortGuardians(std::vector<Shared<GuardianData>>& guardians, GuardianOrder order);

}  // namespace halcyra
