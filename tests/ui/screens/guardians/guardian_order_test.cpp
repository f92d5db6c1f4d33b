// The orders of the guardian book's lists, and what they fall back on.
#include <gtest/gtest.h>

#include "support/screen_test.h"
#include "ui/screens/guardians/guardian_order.h"

namespace halcyra::test {
namespace {

using GuardianOrderTest = ScreenTest;

Shared<GuardianData> Guardian(std::string name, int grade, bool isOwned = false, int level = 1) {
    auto guardian = MakeShared<GuardianData>();
    guardian->name = std::move(name);
    guardian->grade = grade;
    guardian->ishave = isOwned;
    guardian->SetLevel(level);
    return guardian;
}

std::vector<std::string> Sorted(std::vector<Shared<GuardianData>> guardians, GuardianOrder order) {
    SortGuardians(guardians, order);
    std::vector<std::string> names;
    for (const auto& guardian : guardians) names.push_back(guardian->name);
    return names;
}

TEST_F(GuardianOrderTest, EachOrderFallsBackOnTheHigherGrade) {
    using Names = std::vector<std::string>;
    // A name that begins another leaves it to the grade; a differing character decides by its code.
    EXPECT_EQ(Sorted({Guardian("Ab", 1), Guardian("Abc", 3)}, GuardianOrder::NAME), (Names{"Abc", "Ab"}));
    EXPECT_EQ(Sorted({Guardian("Ac", 5), Guardian("Ab", 1)}, GuardianOrder::NAME), (Names{"Ab", "Ac"}));
    EXPECT_EQ(Sorted({Guardian("여우", 1), Guardian("산양", 1)}, GuardianOrder::NAME), (Names{"산양", "여우"}));
    EXPECT_EQ(Sorted({Guardian("a", 2, false), Guardian("b", 1, true), Guardian("c", 4, false)}, GuardianOrder::ISHAVE),
              (Names{"b", "c", "a"}));
    EXPECT_EQ(
        Sorted({Guardian("a", 2, true, 3), Guardian("b", 5, true, 3), Guardian("c", 1, true, 9)}, GuardianOrder::LEVEL),
        (Names{"c", "b", "a"}));
    EXPECT_EQ(Sorted({Guardian("a", 2), Guardian("b", 6), Guardian("c", 4)}, GuardianOrder::END),
              (Names{"b", "c", "a"}));
}

}  // namespace
}  // namespace halcyra::test
