/*
 * Checks that parsed JSON values answer only to the accessor of their own kind, and that malformed
 * or too deeply nested text gives no value.
 */
#include "engine/platform/json.h"

#include <gtest/gtest.h>

namespace halcyra {
namespace {

TEST(Json, GivesAValueOnlyAsItsOwnKind) {
    const Json json = Json::Parse(R"({"a": {"n": 3, "t": "\ud55c"}, "list": [1.5, 1e12, null]})").value();
    EXPECT_EQ(json["a"]["n"].AsInt(), 3);
    EXPECT_EQ(json["a"]["t"].AsString(), "한");
    EXPECT_FALSE(json["a"]["n"].AsString());
    // A missing key gives a null value that can itself be indexed, so lookups chain without
    // checks.
    EXPECT_TRUE(json["absent"]["deeper"].IsNull());
    ASSERT_EQ(json["list"].Items().size(), 3u);
    // 1.5 has a fraction, 1e12 is whole but exceeds a 32-bit int, and null is no number.
    for (const Json& item : json["list"].Items()) EXPECT_FALSE(item.AsInt());
}

TEST(Json, RefusesMalformedAndAbsurdlyDeepText) {
    // The brackets balance, so only the depth of 100,000 can be the reason for refusal.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"), deep}) {
        EXPECT_FALSE(Json::Parse(text));
    }
}

}  // namespace
}  // namespace halcyra
