/*
 * Judges several client versions against one parsed server record.
 */
#include "app/startup/server_check.h"

#include <gtest/gtest.h>

namespace halcyra {
namespace {

TEST(ServerCheck, OnlyTheLastTwoNumbersOfAVersionCount) {
    using enum ServerVerdict;
    const std::vector<std::pair<const char*, ServerVerdict>> cases{
        {"1.0.3.10", Open},   {"1.0.3.11", Open},   {"2.5.3.10", Open},    {"1.0.3.9", TooOld},
        {"1.0.4.20", TooOld}, {"1.0.2.20", TooOld}, {"1.0.3", Unreadable}, {"1.0.3.x", Unreadable},
    };
    const auto record = ServerCheckResult::Parse(R"({"inspectInfo": {"status": 2, "app_and_version": "1.0.3.10"}})");
    for (const auto& [own, verdict] : cases) EXPECT_EQ(JudgeRecord(record.value(), own), verdict) << own;
}

}  // namespace
}  // namespace halcyra
