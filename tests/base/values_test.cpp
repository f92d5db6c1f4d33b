/*
 * Pins down the edge cases of the basic value helpers: text, numbers, dates, the ordered map,
 * vectors and rotations, random numbers, checked pointers and files. The tests share no state and
 * can run in any order. Much of what they fix is the answer to bad input: some helpers replace or
 * clamp it, parsing returns an empty result, and empty pointers and failed writes throw Error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/checked.h"
#include "base/date_time.h"
#include "base/error.h"
#include "base/files.h"
#include "base/math.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/random.h"
#include "base/text.h"
#include "support/core/paths.h"

namespace halcyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Text, CountsAndOrdersByUtf16Units) {
    EXPECT_EQ(Utf16Length("a가😀"), 4);
    EXPECT_EQ(ToUtf8(ToUtf16("a가😀")), "a가😀");
    EXPECT_EQ(Utf16Substring("a가😀", 1, 2), "가");
    // The emoji starts with the unit D83D, which is below FF21, although its code point is the
    // higher one. Comparing UTF-8 bytes would give the opposite order.
    EXPECT_LT(CompareUtf16("😀", "\uFF21"), 0) << "a surrogate sorts before the end of the basic plane";
}

TEST(Text, MalformedInputBecomesReplacementLetters) {
    // The cut-off sequence EA B0 gives one replacement letter for each of its two bytes. The
    // literal is split because \xFF followed directly by b would be read as one longer hex escape.
    EXPECT_EQ(ToUtf16("a\xFF"
                      "b\xEA\xB0"),
              u"a\uFFFDb\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'a', 0xDC00}), "\uFFFDa\uFFFD");
}

TEST(Text, PercentEncodingLeavesNothingThatMeansSomethingInAnAddress) {
    EXPECT_EQ(PercentEncode("a b&c=가/~"), "a%20b%26c%3D%EA%B0%80%2F~");
}

TEST(Text, ParticlesTakeTheFormThatTheWordBeforeThemNeeds) {
    struct Case {
        const char* text;
        const char* resolved;
    };
    // The choice depends on whether the last syllable ends in a consonant: 석 does and takes 을, 드
    // does not and takes 를. For (으)로 a final ㄹ counts like a vowel, so 마을 takes 로 while 던전 takes
    // 으로.
    constexpr Case kCases[] = {
        {"카드을(를) 얻었다", "카드를 얻었다"},
        {"강화석을(를) 얻었다", "강화석을 얻었다"},
        {"고블린이(가) 나타났다", "고블린이 나타났다"},
        {"늑대이(가) 나타났다", "늑대가 나타났다"},
        {"용사은(는)", "용사는"},
        {"검과(와) 방패", "검과 방패"},
        {"도끼과(와) 방패", "도끼와 방패"},
        {"마을(으)로 간다", "마을로 간다"},
        {"던전(으)로 간다", "던전으로 간다"},
        {"바다(으)로 간다", "바다로 간다"},
        // A grade-coloured link closes with markup, and its name is in brackets that the player sees.
        {"[FFE400][url=itemIndex:5][여우 루나 카드][/url][-]을(를) 획득",
         "[FFE400][url=itemIndex:5][여우 루나 카드][/url][-]를 획득"},
        {"[FF2424][망령 군주][-]이(가) 나타났습니다!", "[FF2424][망령 군주][-]가 나타났습니다!"},
        {"'은빛 검'을(를)", "'은빛 검'을"},
        // Numbers as they are read: 일, 이, 삼, 십, 백.
        {"경험치 1을(를)", "경험치 1을"},
        {"경험치 2을(를)", "경험치 2를"},
        {"경험치 1,500을(를)", "경험치 1,500을"},
        {"7(으)로", "7로"},
        {"3(으)로", "3으로"},
        // What cannot be read is left open, and so is a text with no pair.
        {"Boss이(가)", "Boss이(가)"},
        {"을(를) 먼저", "을(를) 먼저"},
        {"골드 (5)", "골드 (5)"},
    };
    for (const Case& c : kCases) EXPECT_EQ(ResolveParticles(c.text), c.resolved) << c.text;
}

TEST(Numbers, TruncationSaturatesAndRoundingGoesToEven) {
    // A plain cast of an out-of-range value or of NaN would be undefined behaviour. Truncate
    // clamps to the ends of the target type instead, so -5 becomes 0 for uint16_t, and NaN becomes
    // 0.
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(Truncate(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Truncate<int64_t>(1e30), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Truncate<uint16_t>(-5), 0);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_THAT((std::array{RoundHalfEven(0.5), RoundHalfEven(1.5), RoundHalfEven(-2.5)}), ElementsAre(0, 2, -2));
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // Unlike Truncate, parsing does not clamp: 99999999999 is too large for an int and is refused.
    // One leading plus is accepted, a second sign is not.
    for (const char* text : {"", "12a", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    EXPECT_FALSE(ParseNumber<float>("nan"));
}

TEST(Dates, FollowTheCalendar) {
    const DateTime leap = DateTime(2024, 2, 28, 23, 30).AddHours(1);
    EXPECT_EQ(leap.ToString(), "2024-02-29 00:30:00");
    EXPECT_EQ(leap.DayOfWeek(), Weekday::Thursday);
    // 31 days of January and 29 of February.
    EXPECT_EQ(leap.DayOfYear(), 60);
    // Quoted letters and a letter after a backslash are copied as they are. A bare h is the hour
    // on a 12-hour clock, so half past midnight shows 12.
    EXPECT_EQ(leap.ToString("M월 d일 'at' h\\h"), "2월 29일 at 12h");
    EXPECT_EQ(DateTime::Parse(leap.ToString()), leap);
    EXPECT_FALSE(DateTime::Parse("2023-02-29"));
    EXPECT_FALSE(DateTime::Parse("soon"));
    // The difference is -25 hours, or -1 day and -1 hour. Hours() is only the hour part and keeps
    // the sign.
    EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 1, 0)).Hours(), -1);
}

TEST(Dates, AbsurdOffsetsStopAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).AddSeconds(9e18).Year(), 9999);
    EXPECT_EQ(DateTime(1970, 1, 1).AddSeconds(-9e18), DateTime());
}

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Add refuses a key that exists, and Set changes it in place, so c stays first. Removing a and
    // writing it again moves it to the end: c=4, b=3, a=5. The copy then loses b, and clearing the
    // original must not reach it.
    EXPECT_FALSE(map.Add("c", 9));
    map.Set("c", 4);
    map.Remove("a");
    map["a"] = 5;
    auto copy = map;
    map.clear();
    copy.RemoveIf([](const std::string&, int value) { return value == 3; });
    EXPECT_THAT(copy.Keys(), ElementsAre("c", "a"));
    EXPECT_THAT(copy.Values(), ElementsAre(4, 5));
    EXPECT_EQ(map.Find("c"), nullptr);
}

TEST(Math, SpaceIsLeftHandedAndEulerAnglesRoundTrip) {
    EXPECT_LT(Distance(FromYaw(90) * kForward, kRight), 1e-5F);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5F);
    // A pitch of 90 makes yaw and roll turn about the same axis, so only their combination is
    // defined. The last case has a roll of 0 and expects the whole turn to come back as yaw.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 5, 300), Vec3(90, 40, 0)}) {
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.05F);
    }
    // kUp runs along the axis that normally fixes the roll, so it needs an answer of its own. Only
    // the direction is compared.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kForward}) {
        EXPECT_LT(Distance(Facing(direction) * kForward, Normalized(direction)), 1e-5F);
    }
}

TEST(Math, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(Facing(kZero), kNoRotation);
    // The way to go has length zero, so dividing by it would give NaN.
    EXPECT_EQ(MoveTowards(kOne, kOne, 0), kOne);
    // A factor of NaN counts as 0, and a factor of 7 is held at 1.
    EXPECT_EQ(Lerp(2.0F, 4.0F, std::nanf("")), 2);
    EXPECT_EQ(Lerp(2.0F, 4.0F, 7), 4);
    EXPECT_EQ(Fraction(3, 0), 0);
}

TEST(Random, WholeNumbersCoverTheirHalfOpenRange) {
    RandomSource random(7);
    std::set<int> seen;
    // The upper bound is left out: 2 must not appear. An empty range, as in Int(5, 5) below,
    // returns its lower bound.
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Int(5, 5), 5);
}

TEST(CheckedPointers, ThrowWhenFollowedEmpty) {
    Shared<std::string> text = MakeShared<std::string>("abc");
    const Weak<std::string> back = text;
    EXPECT_EQ(back->size(), 3U);
    // This drops the only owner, since a Weak does not keep the string alive.
    text = nullptr;
    EXPECT_THROW((void)back->size(), Error);
    EXPECT_THAT([] { (void)Row<DateTime>()->Year(); }, ThrowsMessage<Error>(HasSubstr("Row<DateTime>")));
}

TEST(Files, AFailedWriteNamesTheFileAndLeavesNothingBehind) {
    const test::TempDir folder;
    WriteTextFile(folder / "taken/inner.txt", "kept");
    // The path is a folder, so the write must fail. The single entry counted below is that folder,
    // which shows that no partial file was left beside it.
    EXPECT_THAT([&] { WriteTextFile(folder / "taken", "x"); }, ThrowsMessage<Error>(HasSubstr("taken")));
    EXPECT_EQ(ReadTextFile(folder / "taken/inner.txt"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace halcyra
