/*
 * Checks that numbered placeholders turn numbers, text and dates into the expected text, and that
 * text which holds no valid placeholder comes back unchanged.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include <limits>

namespace halcyra {
namespace {

TEST(Format, NumberStyles) {
    // Rounding goes by the decimal digits, not by the exact binary value: 2.675 is stored slightly
    // below that and still gives 2.68. The width in {0,4} counts letters, so 가나, six bytes long,
    // gets two spaces.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{0}", 42, "42"},
        {"{0}", 0.1F, "0.1"},
        {"{0}", -2.5, "-2.5"},
        {"{0}", uint8_t{7}, "7"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", -999.5, "-1,000"},
        {"{0:N0}", std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"{0:N0}", -0.2, "0"},
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:00}", 123, "123"},
        {"{0:F1}", 0.25F, "0.3"},
        {"{0:0.##}%", 1250 * double{0.01F}, "12.5%"},
        {"{0:0.##}", 5 * double{0.01F}, "0.05"},
        {"{0:0.##}", 2.675, "2.68"},
        {"{0:0.##}", 0.001, "0"},
        {"{0:#,##0}", 1000, "1,000"},
        {"{0:0.0%}", 0.5, "50.0%"},
        {"{0:X2}", 10, "0A"},
        {"{0:N0}", "text", "text"},
        {"[{0,4}|{0,-4}]", "가나", "[  가나|가나  ]"},
        {"{0:yyyy.MM.dd HH:mm}", DateTime(2024, 3, 9, 18, 5), "2024.03.09 18:05"},
    };
    for (const auto& [format, argument, expected] : cases) {
        EXPECT_EQ(FormatList(format, {argument}), expected) << format;
    }
}

TEST(Format, SurvivesAnyFormatText) {
    for (const char* text :
         {"{", "}", "{1}", "{x}", "{-1}", "{0", "{0,99999999}", "a{ b } c", "{99999999999999999999}"}) {
        EXPECT_EQ(Format(text, 1), text);
    }
    // Doubled braces shrink to one, a lone brace stays, and the last {0} is still filled after
    // both.
    EXPECT_EQ(Format("{{0}} { {0}", 1), "{0} { 1");
    EXPECT_EQ(Format("{0} {1}", "{1}", "b"), "{1} b") << "an argument is never read as a format";
}

}  // namespace
}  // namespace halcyra
