/*
 * Sorts guardians in place by the chosen order. Compare picks the rule, and a tie in power, level
 * or ownership goes on to ByGrade.
 */
#include "ui/screens/guardians/guardian_order.h"

#include <algorithm>

namespace halcyra {
namespace {

// Negative when a goes first.
int ByGrade(const GuardianData& a, const GuardianData& b) {
    // Grades 5 and 3 give 3 - 5 = -2, so the higher grade goes first.
    return b.grade - a.grade;
}

// Character by character up to the shorter name; a name that begins the other leaves it to the grade.
int ByName(const GuardianData& a, const GuardianData& b) {
    const size_t shorter = std::min(a.name.size(), b.name.size());
    for (size_t i = 0; i < shorter; ++i) {
        // Bytes are compared as unsigned, because plain char may be signed and would then put the
        // bytes of non-ASCII letters before the ASCII ones.
        const auto left = static_cast<unsigned char>(a.name[i]);
        const auto right = static_cast<unsigned char>(b.name[i]);
        if (left != right) return left < right ? -1 : 1;
    }
    return ByGrade(a, b);
}

int Compare(const GuardianData& a, const GuardianData& b, GuardianOrder order) {
    switch (order) {
        case GuardianOrder::NAME: return ByName(a, b);
        case GuardianOrder::POWER:
            if (a.battlePoint() != b.battlePoint()) return a.battlePoint() > b.battlePoint() ? -1 : 1;
            return ByGrade(a, b);
        case GuardianOrder::LEVEL:
            if (a.level() != b.level()) return a.level() > b.level() ? -1 : 1;
            return ByGrade(a, b);
        case GuardianOrder::ISHAVE:
            if (a.ishave != b.ishave) return a.ishave ? -1 : 1;
            return ByGrade(a, b);
        // END, like a value without a case, sorts by grade alone.
        default: return ByGrade(a, b);
    }
}

}  // namespace

void SortGuardians(std::vector<Shared<GuardianData>>& guardians, GuardianOrder order) {
    // Both pointers are dereferenced, so the list must hold no null entries.
    std::ranges::sort(guardians, [order](const Shared<GuardianData>& a, const Shared<GuardianData>& b) {
        return Compare(*a, *b, order) < 0;
    });
}

}  // namespace halcyra
