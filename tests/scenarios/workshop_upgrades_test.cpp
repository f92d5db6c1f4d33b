// The workshop's release of a binding, its promotion, option change, signature skill-up and transcend, played by taps
// against the sandbox.
#include "data/records/player_data.h"
#include "data/tables/attribute_keys.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "sandbox/features/workshop.h"
#include "support/game_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_option_change.h"
#include "ui/screens/blacksmith/ui_black_smith_popup_option_effect.h"
#include "ui/screens/blacksmith/ui_black_smith_promotion.h"
#include "ui/screens/blacksmith/ui_black_smith_skill_up.h"
#include "ui/screens/blacksmith/ui_black_smith_transcend.h"
#include "ui/screens/blacksmith/ui_black_smith_vested.h"

namespace halcyra::test {
namespace {

// Index kSword + 1 is what promotion turns this one into: grade 3, with two option lines. The
// option tests start from that index directly.
constexpr int kSword = 14;            // grade 2, of the class the hero plays
// The level cap follows from the count: three transcends give 30 + 3 * 5 = 45, four give 50. An
// item must stand exactly at its cap to be listed for transcending, so the levels given in the
// tests are worked out from this.
constexpr int kHeroSword = 18;        // grade 6: level 30, and 5 more for each transcend
constexpr int kGradeUpStone = 13041;  // of weapons
constexpr int kReleaseScroll = 13054;
constexpr int kSkillStone = 13053;
constexpr int kRageSkill = 171;  // five levels
constexpr int kTranscendStone = 13050;
constexpr int kUpperTranscendStone = 13051;
constexpr int kFirstFreeSlot = 60;

// Each test calls EnterWith once, before it reads ServerPlayer or LocalPlayer, and then works by
// taps. Results are checked on two sides: LocalPlayer holds what the client was told, ServerItem
// what the sandbox really stores.
class WorkshopUpgradeScenario : public GameTest {
protected:
    // Switched off in the constructor, so it is settled before any test enters the world. The
    // tests count stacks exactly and expect warnings for missing materials, which extra items in
    // the bag would upset.
    WorkshopUpgradeScenario() { Server().Get<sandbox::Workshop>().givesKit = false; }

    // Each item takes the next free bag place.
    void EnterWith(std::vector<sandbox::Item> items) {
        // The list is captured by value, so the callback owns its copy and does not depend on when
        // the world entry runs it.
        EnterWorld({.pcClass = 0, .level = 30, .prepare = [items](sandbox::Character& character) {
                        // Their guides were seen long ago: no tutorial stands over the screens.
                        for (const int guide : {6, 8}) sandbox::GiveGuide(character, guide, sandbox::kGuideRewarded);
                        int slot = kFirstFreeSlot;
                        // Taken by value on purpose: the captured vector is const inside this
                        // lambda, and the slot has to be written. A slot set by the caller is
                        // overwritten; nine items, for example, land in 60 to 68.
                        for (sandbox::Item item : items) {
                            item.slot = slot++;
                            character.items.push_back(item);
                        }
                    }});
        Tap("Btn_Menu");
        Tap("Btn_blacksmith");
        // The screen does not have to exist right after the tap, and the tests go on to tap its
        // tabs at once, so entry ends only when the instance is there.
        WaitUntil([] { return static_cast<bool>(UIBlackSmith::instance); }, "the workshop");
    }

    // A warning is shown, and then waited out, since it covers what lies under it.
    bool Warned(std::string_view text) {
        // The text must already be showing when this is called: if it is not, the answer is false
        // at once, without waiting for it to appear.
        if (!Sees(text)) return false;
        WaitUntil([&] { return !Sees(text); }, "the end of the warning", 3);
        return true;
    }

    // The instance is tested first because it may be null while no direction page exists. Being
    // static and without arguments, the function can be handed to WaitUntil as it is.
    static bool IsPlaying() { return UIDirectionPageBase::instance && UIDirectionPageBase::instance->ActiveSelf(); }

    // Gives null once the item is gone, which is how the tests see that a stack was used up. It is
    // looked up anew for every check, since the bag changes between steps.
    sandbox::Item* ServerItem(int64_t uid) { return sandbox::Inventory::Find(ServerPlayer().character, uid); }
};

TEST_F(WorkshopUpgradeScenario, ABoundItemIsReleasedWithTheScrollsItsEnchantAsksAndLeavesTheList) {
    // At +5 a release takes two scrolls and 6,000 gold.
    EnterWith({{.uid = 9101, .index = kSword, .bits = IB_VESTED, .enchant = 5},
               {.uid = 9102, .index = kSword},
               {.uid = 9103, .index = kReleaseScroll, .count = 1},
               {.uid = 9104, .index = kReleaseScroll, .count = 3},
               {.uid = 9105, .index = kReleaseScroll, .count = 2}});
    // Gold is noted before anything is spent, so the check at the end rests on the difference and
    // not on what the character starts with.
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    Tap("Tabs/8");
    // Same sword, but not bound, so this tab does not offer it.
    EXPECT_FALSE(Sees("Item_9102"));
    Tap("Item_9101");
    EXPECT_TRUE(Sees("6,000"));
    Tap("ReleaseButton");
    EXPECT_TRUE(Warned("귀속 해제 주문서가 부족합니다."));

    // A stack beyond the need is refused; tapping a picked stack takes them all back.
    Tap("Item_9103");
    Tap("Item_9104");
    // After 9103 only one of the two scrolls is covered, so the stack of three is still accepted.
    // With 1 + 3 = 4 picked the need is met, and 9105 is the one turned away.
    Tap("Item_9105");
    EXPECT_TRUE(Warned("필요한 주문서를 이미 모두 올렸습니다."));
    EXPECT_EQ(UIBlackSmith_Vested::instance->temp_list_scroll.size(), 2u);
    Tap("Item_9104");
    EXPECT_TRUE(UIBlackSmith_Vested::instance->temp_list_scroll.empty());
    EXPECT_TRUE(Sees("해방의 주문서"));
    // The tap on a picked stack emptied the whole choice, so both stacks have to be put back
    // before the release can go through.
    Tap("Item_9103");
    Tap("Item_9104");

    Tap("ReleaseButton");
    WaitFor("귀속 해제 결과");
    EXPECT_FALSE(LocalPlayer()->itemList.Get(9101)->itemBit & IB_VESTED);
    EXPECT_FALSE(ServerItem(9101)->bits & IB_VESTED);
    // The smaller stack first, the larger cut to what is still needed.
    EXPECT_EQ(ServerItem(9103), nullptr);
    // Of the two scrolls, one came from 9103 and one from this stack, 3 - 1 = 2. The refused stack
    // below keeps its full count.
    EXPECT_EQ(ServerItem(9104)->count, 2);
    EXPECT_EQ(ServerItem(9105)->count, 2);
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold - 6000);
    Tap("확인");
    EXPECT_FALSE(Sees("귀속 해제 결과"));
    EXPECT_FALSE(Sees("Item_9101"));
}

TEST_F(WorkshopUpgradeScenario, AnItemTranscendsWithAStoneAndBeyondTheLimitWithACopyOfItselfAndAnUpperStone) {
    // Four transcends are normal ones; from then on they are upper ones.
    EnterWith({{.uid = 9201, .index = kHeroSword, .level = 45, .transcendCount = 3},
               {.uid = 9202, .index = kHeroSword, .level = 50, .transcendCount = 4},
               {.uid = 9203, .index = kHeroSword},
               {.uid = 9204, .index = kHeroSword, .bits = IB_LOCKED},
               {.uid = 9205, .index = kTranscendStone, .count = 2},
               {.uid = 9206, .index = kUpperTranscendStone, .count = 1}});
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    // The shown chances are 50 and 30 percent. Fixing the luck makes both attempts succeed, so the
    // test does not depend on a draw.
    Server().luck = sandbox::Luck::Always;
    Tap("Tabs/5");
    EXPECT_FALSE(Sees("Item_9203"));  // below its highest level
    Tap("Item_9201");
    EXPECT_TRUE(Sees("10,000"));
    Tap("Item_9205");
    EXPECT_TRUE(Sees("50 %"));
    Tap("TranscendButton");
    WaitUntil(IsPlaying, "the transcend direction");
    WaitFor("초월 성공");
    // The result shows the level cap before and after: 30 + 3 * 5 = 45 becomes 30 + 4 * 5 = 50.
    EXPECT_TRUE(Sees("45"));
    EXPECT_TRUE(Sees("50"));
    EXPECT_EQ(LocalPlayer()->itemList.Get(9201)->itemTrans_Count, 4);
    EXPECT_EQ(ServerItem(9205)->count, 1);
    Tap("확인");
    // Its cap has risen past its level.
    EXPECT_FALSE(Sees("Item_9201"));

    // The upper transcend takes a free copy: neither the item itself nor a locked copy is offered.
    Tap("Item_9202");
    // The one upper stone is counted from the bag and never tapped; only the copy has to be
    // chosen. It is still spent, as the check on 9206 below shows.
    EXPECT_TRUE(Sees("보유량 1개"));
    EXPECT_TRUE(Sees("50,000"));
    EXPECT_TRUE(Sees("Item_9203"));
    EXPECT_FALSE(Sees("Item_9204"));
    // The normal stones, one of which is left, are no material for an upper transcend.
    EXPECT_FALSE(Sees("Item_9205"));
    Tap("Item_9203");
    EXPECT_TRUE(Sees("30 %"));
    Tap("TranscendButton");
    WaitUntil(IsPlaying, "the transcend direction");
    WaitFor("초월 성공");
    EXPECT_TRUE(Sees("55"));
    EXPECT_EQ(LocalPlayer()->itemList.Get(9202)->itemTrans_Count, 5);
    EXPECT_FALSE(LocalPlayer()->itemList.Contains(9203));
    EXPECT_EQ(ServerItem(9206), nullptr);
    // 10,000 for the normal transcend and 50,000 for the upper one.
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold - 60'000);
    Tap("확인");
}

TEST_F(WorkshopUpgradeScenario, AnItemAtItsHighestLevelIsPromotedWithTheSmallestStackFirstAndShowsItsNewGrade) {
    // A weapon of the second grade takes four stones and 10,000 gold.
    EnterWith({{.uid = 9301, .index = kSword, .level = 30},
               {.uid = 9302, .index = kSword, .level = 29},
               {.uid = 9303, .index = kGradeUpStone, .count = 5},
               {.uid = 9304, .index = kGradeUpStone, .count = 3},
               {.uid = 9305, .index = 13042, .count = 9}});  // armour stones
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    Tap("Tabs/2");
    // One level short of the cap of 30 that 9301 has reached.
    EXPECT_FALSE(Sees("Item_9302"));
    Tap("Item_9301");
    EXPECT_TRUE(Sees("10,000"));
    EXPECT_FALSE(Sees("Item_9305"));
    Tap("PromoteButton");
    EXPECT_TRUE(Warned("필요한 아이템이나 재료가 부족합니다."));
    // The larger stack is tapped first on purpose: the counts checked below then show that the
    // order of spending follows stack size and not the order of taps.
    Tap("Item_9303");
    Tap("Item_9304");

    Tap("PromoteButton");
    WaitUntil(IsPlaying, "the promotion direction");
    WaitFor("승급 결과");
    const Shared<ItemData> promoted = LocalPlayer()->itemList.Get(9301);
    EXPECT_EQ(promoted->index(), kSword + 1);
    EXPECT_EQ(promoted->grade, 3);
    EXPECT_TRUE(Sees(promoted->item_name));
    // Three from the smaller stack, one from the larger.
    EXPECT_EQ(ServerItem(9304), nullptr);
    EXPECT_EQ(ServerItem(9303)->count, 4);
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold - 10'000);
    Tap("확인");
    // The flag must be down again after the result is closed.
    EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
}

TEST_F(WorkshopUpgradeScenario, AFailedSkillUpRaisesTheBonusAndKeepsTheItemAndTheHighestLevelLetsItGo) {
    EnterWith({{.uid = 9401, .index = kSword, .skill = kRageSkill, .skillLevel = 2, .skillBonus = 3},
               {.uid = 9402, .index = kSword, .skill = kRageSkill, .skillLevel = 4},
               {.uid = 9403, .index = kSword, .skill = kRageSkill, .skillLevel = 5},
               {.uid = 9404, .index = kSword},
               {.uid = 9405, .index = kSkillStone, .count = 3}});
    Tap("Tabs/6");
    // Already at level five, the highest this skill has, so there is nothing left to raise. The
    // next one carries no skill at all.
    EXPECT_FALSE(Sees("Item_9403"));
    EXPECT_FALSE(Sees("Item_9404"));
    Tap("Item_9401");
    EXPECT_TRUE(Sees("[ Lv.2 ] 천상의 심판"));
    EXPECT_TRUE(Sees("[ Lv.3 ] 천상의 심판"));
    EXPECT_TRUE(Sees("(보너스 확률 3%)"));
    // Puts a stone on the chosen item and plays one attempt up to its result page, which the
    // caller closes. A stone goes whether the attempt succeeds or not, so the three calls in this
    // test use up the stack of three.
    const auto tryOnce = [&](sandbox::Luck luck, std::string_view result) {
        Server().luck = luck;
        Tap("Item_9405");
        EXPECT_TRUE(Sees("50%"));
        Tap("SkillUpButton");
        WaitUntil(IsPlaying, "the skill-up direction");
        WaitFor(result);
    };
    tryOnce(sandbox::Luck::Never, "스킬강화 실패");
    // Bonus before and after the failure: 3 rises to 4, while the skill stays at level 2.
    EXPECT_TRUE(Sees("3%"));
    EXPECT_TRUE(Sees("4%"));
    EXPECT_EQ(LocalPlayer()->itemList.Get(9401)->Skill_Bonus, 4);
    Tap("확인");
    // The item stays chosen, without its stone.
    EXPECT_TRUE(UIBlackSmith_SkillUp::instance->MODE_SKILLUP());
    // With no stone on it the chance falls back to zero, which is why each attempt taps the stone
    // anew.
    EXPECT_TRUE(Sees("0 %"));
    Step(60);
    tryOnce(sandbox::Luck::Always, "스킬강화 성공");
    EXPECT_TRUE(Sees("공격력의 450% 범위 피해"));
    EXPECT_TRUE(Sees("공격력의 500% 범위 피해"));
    EXPECT_EQ(ServerItem(9401)->skillLevel, 3);
    Tap("확인");
    EXPECT_TRUE(Sees("[ Lv.4 ] 천상의 심판"));

    // Reaching the highest level starts the tab over, and the item is no longer listed.
    Tap("Remove");
    // At level four, one success away from the highest level.
    Tap("Item_9402");
    Step(60);
    tryOnce(sandbox::Luck::Always, "스킬강화 성공");
    Tap("확인");
    EXPECT_FALSE(UIBlackSmith_SkillUp::instance->MODE_SKILLUP());
    EXPECT_FALSE(Sees("Item_9402"));
    EXPECT_EQ(ServerItem(9405), nullptr);
}

TEST_F(WorkshopUpgradeScenario, OneOptionAndThenAllAreDrawnAgainAndTheReelsStopOnTheNewOnes) {
    // A weapon of the third grade has two option lines; one costs 60 red diamonds, both 30.
    sandbox::Item sword{.uid = 9501, .index = kSword + 1};
    sword.optionCodes[0] = AttributeCodeOf("a_physical_dmg");
    // Lies inside the range of 9 to 19 that the tab prints for this line.
    sword.optionValues[0] = 10;
    sword.optionCodes[1] = AttributeCodeOf("a_critical_prob");
    sword.optionValues[1] = 80;
    EnterWith({sword, {.uid = 9502, .index = 13}});  // the first grade has no options
    const int diamonds = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kRedDiamond);
    Tap("Tabs/4");
    EXPECT_FALSE(Sees("Item_9502"));
    Tap("Item_9501");
    EXPECT_TRUE(Sees("물리공격력(9 ~ 19)"));
    Tap("RerollOne");
    EXPECT_TRUE(Warned("변경할 옵션을 먼저 골라 주세요."));

    // Reads the instance at each call instead of keeping it, since the popup need not exist yet
    // when the lambda is made.
    const auto popup = [] { return UIBlackSmith_PopupOptionEffect::instance; };
    // Being visible is not enough: the popup is up while the reels still turn, and its labels
    // count as final only when its routine has ended.
    const auto revealed = [&] { return popup()->ActiveSelf() && !popup()->currRoutine; };
    // What the popup shows of each line is what the server drew.
    const auto expectShown = [&](int line) {
        const Shared<ItemData> item = LocalPlayer()->itemList.Get(9501);
        // A failed ASSERT leaves only this lambda, and the test goes on after the call. The
        // client's item is matched to the server's first, so the label checks below, which format
        // the client's item, also stand for the server's draw.
        ASSERT_EQ(item->GetSubOptionType(line), ServerItem(9501)->optionCodes[line]);
        ASSERT_EQ(item->GetSubOptionValue(line), ServerItem(9501)->optionValues[line]);
        EXPECT_EQ(popup()->StatusLabels[line].value->Text(), UIBlackSmith_OptionChange::OptionValue(*item, line));
        EXPECT_EQ(popup()->StatusLabels[line].name->Text(), UIBlackSmith_OptionChange::OptionName(*item, line));
    };
    // Lines are numbered from 1 on the screen and from 0 in the item: this picks optionCodes[1],
    // checked later with expectShown(1), while m_nSlotNumber reads 2.
    Tap("NextInfo/2");
    Tap("RerollOne");
    Tap("확인");
    EXPECT_TRUE(Sees("옵션변경중"));
    // Back waits for the reels.
    Back();
    EXPECT_TRUE(popup()->ActiveSelf());
    WaitUntil(revealed, "the new option");
    EXPECT_TRUE(Sees("옵션변경 결과"));
    // The line that was not chosen keeps both its code and its value.
    EXPECT_EQ(ServerItem(9501)->optionCodes[0], AttributeCodeOf("a_physical_dmg"));
    EXPECT_EQ(ServerItem(9501)->optionValues[0], 10);
    expectShown(1);
    Tap("Confirm");
    EXPECT_EQ(UIBlackSmith_OptionChange::instance->m_nSlotNumber, 2);

    Tap("RerollAll");
    Tap("확인");
    WaitUntil(revealed, "the new options");
    expectShown(0);
    expectShown(1);
    Tap("Confirm");
    // 60 for the single line and 30 for both together.
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kRedDiamond), diamonds - 90);
    EXPECT_TRUE(UIBlackSmith_OptionChange::instance->MODE_OPTIONCHANGE());
}

// The server's refusal comes as its warning; the tab that waited, or the option change's reels, give the request up,
// and the workshop takes taps again with the item still chosen.
TEST_F(WorkshopUpgradeScenario, ARefusedUpgradeOfEachTabSaysWhyAndEndsItsWait) {
    sandbox::Item sword{.uid = 9501, .index = kSword + 1};
    sword.optionCodes[0] = AttributeCodeOf("a_physical_dmg");
    sword.optionValues[0] = 10;
    sword.optionCodes[1] = AttributeCodeOf("a_critical_prob");
    sword.optionValues[1] = 80;
    // One upgradable item and its material for each tab, all in one bag. The needs are met, for
    // example three scrolls where two are asked, so the taps get past the client's own warnings
    // and the request reaches the server.
    EnterWith({{.uid = 9101, .index = kSword, .bits = IB_VESTED, .enchant = 5},
               {.uid = 9104, .index = kReleaseScroll, .count = 3},
               {.uid = 9201, .index = kHeroSword, .level = 45, .transcendCount = 3},
               {.uid = 9205, .index = kTranscendStone, .count = 2},
               {.uid = 9301, .index = kSword, .level = 30},
               {.uid = 9303, .index = kGradeUpStone, .count = 5},
               {.uid = 9401, .index = kSword, .skill = kRageSkill, .skillLevel = 2},
               {.uid = 9405, .index = kSkillStone, .count = 3},
               sword});
    const auto popup = [] { return UIBlackSmith_PopupOptionEffect::instance; };
    // One row per tab. The refusal is a system text number, used both to tell the server what to
    // answer and to look up the warning expected on screen.
    struct Case {
        const char* tab;
        std::vector<const char*> taps;
        int refusal;
        // A function and not a value, because it has to be asked after the refusal; the tab's
        // instance may not exist yet when the table is built.
        std::function<bool()> keepsItem;
    };
    // The reasons are forced and need not fit the bag: the release is told it has too few scrolls
    // although it has enough.
    const Case cases[] = {
        {"2",
         {"Item_9301", "Item_9303", "PromoteButton"},
         sandbox::Workshop::kTooLittleGoldText,
         [] { return UIBlackSmith_Promotion::instance->MODE_PROMOTION(); }},
        {"4",
         {"Item_9501", "NextInfo/2", "RerollOne", "확인"},
         sandbox::Workshop::kTooFewDiamondsText,
         [] { return UIBlackSmith_OptionChange::instance->MODE_OPTIONCHANGE(); }},
        {"5",
         {"Item_9201", "Item_9205", "TranscendButton"},
         sandbox::Workshop::kNoUpperStoneText,
         [] { return UIBlackSmith_Transcend::instance->MODE_TRANSCEND(); }},
        {"6",
         {"Item_9401", "Item_9405", "SkillUpButton"},
         sandbox::Workshop::kAtTheCapText,
         [] { return UIBlackSmith_SkillUp::instance->MODE_SKILLUP(); }},
        {"8",
         {"Item_9101", "Item_9104", "ReleaseButton"},
         sandbox::Workshop::kTooFewReleaseScrollsText,
         [] { return static_cast<bool>(UIBlackSmith_Vested::instance->m_uiSource); }},
    };
    for (const Case& test : cases) {
        // Names the tab in any failure message, as the checks below are shared by all the rows.
        SCOPED_TRACE(test.tab);
        // Set before the taps, so it is in place when the last of them sends the request.
        Server().Get<sandbox::Workshop>().refusal = test.refusal;
        Tap(Format("Tabs/{0}", test.tab));
        for (const char* what : test.taps) Tap(what);
        WaitFor(CommonUtil::GetSystemStr(test.refusal));
        EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
        // The tab counts its answer as received, so it no longer waits.
        EXPECT_TRUE(UIBlackSmith::instance->ShownTab()->isRecv);
        // The popup is tested for null first, since the first row runs before the option tab has
        // been used.
        EXPECT_FALSE(popup() && popup()->ActiveSelf());
        EXPECT_TRUE(test.keepsItem());
        EXPECT_FALSE(IsPlaying());
        // Kept last because it waits until the warning is gone; the next row's first tap would
        // otherwise meet a screen that is still covered.
        EXPECT_TRUE(Warned(CommonUtil::GetSystemStr(test.refusal)));
    }
    // Neither the client's count nor the server's binding has moved after the refusals.
    EXPECT_EQ(LocalPlayer()->itemList.Get(9201)->itemTrans_Count, 3);
    EXPECT_TRUE(ServerItem(9101)->bits & IB_VESTED);

    // Once the server agrees, the same draw goes through.
    Server().Get<sandbox::Workshop>().refusal = 0;
    // Other tabs were opened since the refused draw, so the item and the line are chosen again
    // from the start.
    Tap("Tabs/4");
    Tap("Item_9501");
    Tap("NextInfo/2");
    Tap("RerollOne");
    Tap("확인");
    WaitUntil([&] { return popup()->ActiveSelf() && !popup()->currRoutine; }, "the new option");
    EXPECT_TRUE(Sees("옵션변경 결과"));
}

}  // namespace
}  // namespace halcyra::test
