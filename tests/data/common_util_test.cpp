/*
 * Checks the shared helpers for messages between nodes, system texts, number formats, grade looks,
 * name character sets and projection onto a segment. The message test uses a small listener
 * component that sums what it receives and can destroy another node in the middle of a delivery.
 * The other tests call the helpers directly, after loading a string table where one is needed.
 */
#include "data/tables/string_tables.h"
#include "data/util/display_names.h"
#include "data/util/messages.h"
#include "data/util/names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

using CommonUtilTest = WorldTest;

const Message<int> kOnRecv{"OnRecv"};

struct BusListener : Component {
    // The method is found by this name, so it must be spelled like the one in kOnRecv.
    static void Describe(Type<BusListener>& type) { type.Method("OnRecv", &BusListener::OnRecv); }
    void OnRecv(int value) {
        total += value;
        if (victim) victim->DestroyNow();
    }

    int total = 0;
    Ref<Node> victim;
};
HALCYRA_COMPONENT(BusListener);

TEST_F(CommonUtilTest, RegisteredChannelReachesEachNodeOnceAndSurvivesChanges) {
    const auto first = Node::Create("first")->Add<BusListener>();
    const auto doomed = Node::Create("doomed");
    const auto bystander = Node::Create("bystander")->Add<BusListener>();
    doomed->Add<BusListener>();
    // The first receiver destroys a node that is registered after it, so the delivery meets an
    // entry that died while it was running.
    first->victim = doomed;
    CommonUtil::AddSendMSGObject(kOnRecv, first->GetNode());
    CommonUtil::AddSendMSGObject(kOnRecv, first->GetNode());
    CommonUtil::AddSendMSGObject(kOnRecv, doomed);

    CommonUtil::SendMSGObject(kOnRecv, 5);
    // Two registrations still deliver once: 5, not 10.
    EXPECT_EQ(first->total, 5);
    EXPECT_EQ(bystander->total, 0);

    // One removal undoes both registrations, so the next 5 does not arrive. SendMSG needs no
    // registration and reaches the bystander too, which gives 5 + 1 = 6 and 1.
    CommonUtil::RemoveSendMSGObject(kOnRecv, first->GetNode());
    CommonUtil::SendMSGObject(kOnRecv, 5);
    CommonUtil::SendMSG(kOnRecv, 1);
    EXPECT_EQ(first->total, 6);
    EXPECT_EQ(bystander->total, 1);
}

TEST_F(CommonUtilTest, SystemTextsTakeInputsAsPlainText) {
    UseTable<XML_SystemString_Table>(R"(<str index="1" path="Hi#n{0} and {1}"/>)");
    // In the table text #n stands for a line break. The {1} that arrives inside an input stays as
    // it is, because inputs are not searched for placeholders.
    EXPECT_EQ(CommonUtil::GetSystemStr(1, "a{1}", "b"), "Hi\na{1} and b");
    EXPECT_EQ(CommonUtil::GetGuildSystemStr(1, "", "b"), "[FFC000]Hi\n{0} and b[-]");
    EXPECT_EQ(CommonUtil::GetGuildSystemStr(2), "");

    UseTable<XML_SystemString_Table>(R"(<str index="3" path="{0}님이 {1}을(를) 획득했습니다."/>)");
    EXPECT_EQ(CommonUtil::GetSystemStr(3, "용사", "[여우 카드]"), "용사님이 [여우 카드]를 획득했습니다.")
        << "the particle follows the name that came in";
    EXPECT_EQ(CommonUtil::GetSystemStr(3), "{0}님이 {1}을(를) 획득했습니다.") << "and stays open without one";
}

TEST_F(CommonUtilTest, NumberFormats) {
    using enum STRINGFORMATTYPE;
    EXPECT_EQ(CommonUtil::ConvertValueStringFormat(1234567, NUMBERING), "1,234,567");
    // The value is in hundredths of a percent.
    EXPECT_EQ(CommonUtil::ConvertValueStringFormat(1250, PER), "12.5%");
    EXPECT_EQ(CommonUtil::ConvertValueStringFormat(5, PER), "0.05%");
    EXPECT_EQ(CommonUtil::ConvertValueStringFormat(0, PLUS), "+0");
    // 86400 seconds is midnight of 2 January in UTC, and the result is nine hours ahead of that.
    EXPECT_EQ(CommonUtil::convertServerLongTypeTime(86400), DateTime(1970, 1, 2, 9));
}

TEST_F(CommonUtilTest, GradeLooksFallBackEachInItsOwnWay) {
    EXPECT_EQ(CommonUtil::GetItemGradeBGName(5, 0), "Item_slot_05L");
    EXPECT_EQ(CommonUtil::GetItemGradeBGName(0, 0), "Item_slot_01N_back");
    // A grade outside the known range falls back to the look or word of the lowest one instead of
    // failing.
    EXPECT_EQ(CommonUtil::GetGuardianGradeLargetBGName(9), "pet_slot_01N_Large");
    EXPECT_EQ(CommonUtil::GetItemGradeFullNameColorText(5), "[5F00FF]Legend[-]");
    EXPECT_EQ(CommonUtil::GradeWordColorText(5), "[5F00FF]레전드[-]");
    EXPECT_EQ(CommonUtil::GradeWord(9), "노멀");
    EXPECT_EQ(CommonUtil::GetGradeNameColor("x", 7), "[FF007F]x[-]");
}

TEST_F(CommonUtilTest, NameCharacterSets) {
    EXPECT_TRUE(CommonUtil::IsHangle("기사"));
    // ㅅ is a single letter and not a whole syllable, so it does not count. IsHanja is looser and
    // accepts a Latin letter beside the Chinese one.
    EXPECT_FALSE(CommonUtil::IsHangle("기ㅅ"));
    EXPECT_FALSE(CommonUtil::IsEnglish("Ari2"));
    EXPECT_TRUE(CommonUtil::IsHanja("a龍"));
}

TEST_F(CommonUtilTest, ProjectionStaysOnTheSegment) {
    EXPECT_EQ(CommonUtil::ProjectPointLine({1, 5, 0}, kZero, {4, 0, 0}), Vec3(1, 0, 0));
    // The foot of the perpendicular would be at x = 9, past the end, so the end point is returned.
    // In the next case the segment has no length to divide by.
    EXPECT_EQ(CommonUtil::ProjectPointLine({9, 5, 0}, kZero, {4, 0, 0}), Vec3(4, 0, 0));
    EXPECT_EQ(CommonUtil::ProjectPointLine({9, 5, 0}, kOne, kOne), kOne);
}

}  // namespace
}  // namespace halcyra::test
