// The workshop, played by taps from the menu against the sandbox.
#include "sandbox/features/workshop.h"
#include "data/records/character_status.h"
#include "data/util/battle_points.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "support/game_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/shell/ui_popup_receive.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 14;  // grade 2, of the class the hero plays; enchanted at most to 7
constexpr int kScroll = 13001;
constexpr int kProtection = 13052;
// The taps below spell these numbers out, as in "Item_9001", so changing a UID here means changing
// those names too.
constexpr int64_t kSwordUID = 9001;
constexpr int64_t kSmallStackUID = 9002;
constexpr int64_t kLargeStackUID = 9003;
// The fixtures count slots up from here, one for each item, so that no two given items share a
// place.
constexpr int kFirstFreeSlot = 60;

// Common ground of the workshop tests: a world entered with prepared items, the way from the menu
// to the workshop, and access to the server's copy of an item to compare with the client's.
class WorkshopScenario : public GameTest {
protected:
    // Each test gives what it uses.
    WorkshopScenario() { Server().Get<sandbox::Workshop>().givesKit = false; }

    // The compose guide was seen long ago: no tutorial stands over the tab.
    void EnterWorld(Hero hero) {
        // The capture copies the test's own prepare before the assignment replaces it. Capturing
        // `hero` by reference instead would make the lambda call itself without end. The guide is
        // given first, so a test's prepare still has the last word.
        hero.prepare = [prepare = hero.prepare](sandbox::Character& character) {
            sandbox::GiveGuide(character, 7, sandbox::kGuideRewarded);
            if (prepare) prepare(character);
        };
        // The qualified name is needed: this method hides the base's, and an unqualified call
        // would recurse.
        GameTest::EnterWorld(hero);
    }

    void EnterWithGear() {
        EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                        int slot = kFirstFreeSlot;
                        // Returns a pointer to the item just added, so that a caller can set a
                        // field in the same statement. Don't keep it past the next `give`, whose
                        // push_back may move the items.
                        const auto give = [&](int64_t uid, int index, int count) {
                            character.items.push_back({.uid = uid, .index = index, .count = count, .slot = slot++});
                            return &character.items.back();
                        };
                        // One step below the highest level, where an attempt takes two scrolls: a
                        // single success reaches the top, and the stack of one is too small by
                        // itself.
                        give(kSwordUID, kSword, 1)->enchant = 6;
                        give(kSmallStackUID, kScroll, 1);
                        give(kLargeStackUID, kScroll, 7);
                        // Just enough for one protected attempt, which uses up all three.
                        give(9004, kProtection, 3);
                    }});
    }

    // Needs the HUD's menu button within reach. It returns once the enchant tab exists, so tests
    // can go on to tap any tab by its number.
    void OpenWorkshop() {
        Tap("Btn_Menu");
        Tap("Btn_blacksmith");
        WaitUntil([] { return static_cast<bool>(UIBlackSmith_Enchant::instance); }, "the workshop");
    }

    // Where the last "Item_" row was tapped. It gives the wheel a point inside the list; while it
    // is empty, TapListed turns nothing.
    std::optional<Vec2> lastRow_;

    // Looks in the server's record, not the client's. Null means that the item is gone, which is
    // how the tests see that it was consumed, so check before reading a field where that can
    // happen.
    sandbox::Item* ServerItem(int64_t uid) { return sandbox::Inventory::Find(ServerPlayer().character, uid); }

    // Taps it, first turning the list on show towards its end, under the row tapped before, until it comes within
    // reach.
    void TapListed(const std::string& what) {
        // Gives up after 20 turns and lets the Tap below deal with a name still out of reach. The
        // pause lets the list come to rest before the next look. A button already in reach skips
        // the loop.
        for (int turn = 0; lastRow_ && !CanReach(what) && turn < 20; ++turn) {
            TurnWheel(*lastRow_, -2);
            Wait(0.3);
        }
        // The place is read before the tap, because the tap itself may move the row or take it off
        // the list. Names such as "CountSteps/2" leave the remembered row alone, since they don't
        // lie in the list.
        const std::optional<Vec2> place = PlaceToTap(what);
        if (place && what.starts_with("Item_")) lastRow_ = place;
        Tap(what);
    }

    // A page that exists but is switched off counts as not playing, hence both checks.
    static bool IsPlaying() { return UIDirectionPageBase::instance && UIDirectionPageBase::instance->ActiveSelf(); }
};

// Plays four attempts on one sword: +6 fails under protection and stays, fails without it to +5,
// then succeeds twice to +7. The order matters, as each attempt starts from the level and the
// scrolls that the one before it left.
TEST_F(WorkshopScenario, AnEnchantWithTwoStacksAndProtectionPlaysItsDirectionAndShowsItsResult) {
    EnterWithGear();
    OpenWorkshop();
    // Tabs go by number: 0 is level-up, 1 enchant, 3 compose, 7 decomposition and 9 inheritance.
    Tap("Tabs/1");
    Tap("Item_9001");
    Tap("Item_9002");
    Tap("Item_9003");
    Tap("마프르의 가호");  // the switch's name turns it on as well as its box
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->IsUseMaprh);
    // Where a finger would find a tab and a row, before the direction covers them.
    const std::optional<Vec2> tab = PlaceToTap("Tabs/0");
    const std::optional<Vec2> row = PlaceToTap("Item_9003");
    // Both places are dereferenced below, so the test must stop here if either is missing.
    ASSERT_TRUE(tab && row);

    // A failure with protection keeps the level; Back, tab changes and row taps are refused while the direction
    // plays, whether the page takes the touch or lets it through.
    Server().luck = sandbox::Luck::Never;
    Tap("EnchantButton");
    WaitUntil(IsPlaying, "the enchant direction");
    Back();
    Step(2);
    EXPECT_TRUE(UIBlackSmith::instance);
    EXPECT_TRUE(UIBlackSmith::instance->isPlayDirection);
    // Counted after the direction has begun, so that the comparison below shows the effect of the
    // row tap alone.
    const size_t picked = UIBlackSmith_Enchant::instance->temp_list_scroll.size();
    TapAt(*tab);
    TapAt(*row);
    // The refused tap was on tab 0; the enchant tab is still the one shown.
    EXPECT_EQ(UIBlackSmith::instance->_tabStatusNum, 1);
    EXPECT_EQ(UIBlackSmith_Enchant::instance->temp_list_scroll.size(), picked);
    EXPECT_TRUE(IsPlaying());
    Tap("Skip");
    WaitFor("강화실패");
    EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
    // The server's own record, so this proves the outcome and not just what the screen says.
    EXPECT_EQ(ServerItem(kSwordUID)->enchant, 6);
    EXPECT_EQ(ServerItem(9004), nullptr);
    // One scroll from each stack, the smaller first.
    EXPECT_EQ(ServerItem(kSmallStackUID), nullptr);
    // Two scrolls were due: the stack of one is emptied and the stack of seven gives the other, 7
    // - 1 = 6.
    EXPECT_EQ(ServerItem(kLargeStackUID)->count, 6);
    Tap("확인");

    // The item stays chosen. Without protection a failure costs a level; it is watched to its end.
    const auto enchant = [&](sandbox::Luck luck, std::string_view result) {
        // Just the scrolls are picked anew for each attempt. The large stack starts these three
        // rounds with 6; the two rounds from +6 take two each, which leaves two for the round from
        // +5.
        Server().luck = luck;
        Tap("Item_9003");
        Tap("EnchantButton");
        WaitUntil(IsPlaying, "the enchant direction");
        WaitFor(result);
        Tap("확인");
    };
    Tap("Protect");  // no stones are left: the switch goes off
    enchant(sandbox::Luck::Never, "강화실패");
    // 6 - 1 = 5, read from the client this time: the answer has reached the local item list.
    EXPECT_EQ(LocalPlayer()->itemList.Get(kSwordUID)->itemEnchat_Level, 5);
    // Successes up to the highest level, where the item leaves the list.
    enchant(sandbox::Luck::Always, "강화성공");
    enchant(sandbox::Luck::Always, "강화성공");
    // 5 + 1 + 1 = 7. At the top the tab also drops its chosen item, which the next two checks
    // confirm.
    EXPECT_EQ(LocalPlayer()->itemList.Get(kSwordUID)->itemEnchat_Level, 7);
    EXPECT_FALSE(UIBlackSmith_Enchant::instance->MODE_ENCHANT());
    EXPECT_FALSE(Sees("Item_9001"));
}

// The figures hang together: from level 1 to 30 takes 29 x 100 = 2900 experience. Two swords give
// 2 x 50 = 100 and 14 stones give 14 x 200 = 2800. Sixteen materials at 100 gold each cost 1600.
TEST_F(WorkshopScenario, AWornWeaponSentFromTheBagIsLevelledToItsCapByAGradeBundleAndCountedStones) {
    constexpr int kTrainingSword = 13;  // grade 1: 100 experience a level; 50 experience and 100 gold as material
    constexpr int kFloatStone = 13031;  // 200 experience and 100 gold
    int64_t weaponUID = 0;
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [&](sandbox::Character& character) {
                    for (const sandbox::Item& item : character.items) {
                        // The hero enters already wearing this weapon, so its UID is found rather
                        // than chosen. The lambda writes to the test's variable by reference; it
                        // stays 0 if nothing is worn there, and the assertion on `weapon` catches
                        // that.
                        if (item.inventory == IT_WEAR && item.slot == SN_WEAPON) weaponUID = item.uid;
                    }
                    int slot = kFirstFreeSlot;
                    for (const int64_t uid : {9021, 9022}) {
                        character.items.push_back({.uid = uid, .index = kTrainingSword, .slot = slot++});
                    }
                    character.items.push_back({.uid = 9023, .index = kFloatStone, .count = 20, .slot = slot++});
                }});
    // This handle is read again after the level-up, so the test also relies on the client updating
    // this very record and not putting a new one in its place.
    const Shared<ItemData> weapon = LocalPlayer()->itemList.Get(weaponUID);
    ASSERT_TRUE(weapon);
    // Battle points, attack and gold are taken before anything is spent, as the baselines for the
    // checks at the end.
    const uint64_t battlePoint = CommonUtil::GetItemBattlePoint(*weapon);
    const int attack = MyCharacter::Status()->physical_dmg();
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);

    Tap("Btn_Menu");
    Tap("Btn_inventory");
    WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag");
    // The bag may open under its guide, which would take the taps meant for the rows.
    if (Sees("가방 안내")) Tap("확인");
    // Rows can be empty, so `data` is checked before its UID is read.
    const auto slot = std::ranges::find_if(UIInventory::instance->_uiitemList, [&](const Ref<UIInventoryItem>& shown) {
        return shown->data && shown->data->itemUID == weaponUID;
    });
    ASSERT_NE(slot, UIInventory::instance->_uiitemList.end());
    Tap((*slot)->GetNode());
    Tap("Grow");
    // The instance is tested first because it is null until the workshop opens; the flag then
    // tells that the weapon has arrived in the tab.
    WaitUntil([] { return UIBlackSmith_Levelup::instance && UIBlackSmith_Levelup::instance->MODE_LEVELUP; },
              "the weapon in the level-up tab");

    Tap("BundleButton");
    Tap("GradeChecks/0");
    Tap("선택");
    // Just the two training swords: the weapon being levelled is not offered as its own material.
    EXPECT_EQ(UIBlackSmith_Levelup::instance->list_backup.size(), 2u);
    Tap("Item_9023");
    Tap("CountSteps/2");
    // The step picks what is still needed, not all 20 held: (2900 - 100) / 200 = 14.
    EXPECT_EQ(UIBlackSmith_Levelup::instance->m_nStoneCount, 14);
    Tap("확인");
    // A preview: nothing has been sent yet, but the chosen materials already add up to the cap.
    EXPECT_TRUE(Sees("Lv.30 / 30"));

    Tap("LevelUpButton");
    EXPECT_TRUE(UIBlackSmith::instance->isPlayDirection);
    WaitFor("레벨업 결과");
    EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
    EXPECT_EQ(weapon->itemLevel, 30);
    EXPECT_EQ(ServerItem(weaponUID)->level, 30);
    EXPECT_GT(CommonUtil::GetItemBattlePoint(*weapon), battlePoint);
    // 2 swords and 14 stones make 16 materials, at 100 gold each.
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold - 1600);
    EXPECT_EQ(ServerItem(9023)->count, 6);
    // At its cap the weapon is let go, and no longer listed.
    EXPECT_FALSE(UIBlackSmith_Levelup::instance->MODE_LEVELUP);
    EXPECT_FALSE(Sees(Format("Item_{0}", weaponUID)));
    // The body hits harder, and the bag shows the weapon's new level.
    EXPECT_GT(MyCharacter::Status()->physical_dmg(), attack);
    Tap("확인");
    Back();
    WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag again");
    // The row is looked up afresh, because `slot` points into the list as it was before the
    // workshop opened.
    const auto row = std::ranges::find_if(UIInventory::instance->_uiitemList, [&](const Ref<UIInventoryItem>& shown) {
        return shown->data && shown->data->itemUID == weaponUID;
    });
    ASSERT_NE(row, UIInventory::instance->_uiitemList.end());
    const auto labels = (*row)->GetNode().GetAllInTree<Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Ref<Label>& label) { return label->Text() == "Lv.30"; }));
}

// Follows two items from the hint through the send list to the popup, whose counts are the upper
// ends of the hinted ranges, 5 and 6.
TEST_F(WorkshopScenario, TwoDecomposedItemsGiveWhatTheTableSays) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    character.items.push_back({.uid = 9031, .index = 17, .slot = kFirstFreeSlot});      // grade 5
                    character.items.push_back({.uid = 9032, .index = 18, .slot = kFirstFreeSlot + 1});  // grade 6
                }});
    OpenWorkshop();
    Tap("Tabs/7");
    Tap("Item_9031");
    Tap("Item_9032");
    EXPECT_TRUE(Sees("[거친 가이아의 조각] 을 1~5개 획득 할 수 있습니다."));
    EXPECT_TRUE(Sees("[정제된 가이아의 조각] 을 1~6개 획득 할 수 있습니다."));
    EXPECT_TRUE(Sees("7,000"));
    // A tick taken back from the send list, and given again.
    Tap("Sent_9031");
    // "Sent_" names a row of the send list, "Item_" one of the bag's list; the same UID links the
    // two.
    EXPECT_FALSE(Sees("Sent_9031"));
    // Now 9031 is the later of the two ticks, yet the piece hinted as 1 to 5 still comes first in
    // the popup.
    Tap("Item_9031");

    Tap("DecomposeButton");
    WaitUntil([] { return static_cast<bool>(UIPopupReceive::instance); }, "what the decomposition gave");
    // Must stop the test on a mismatch, since both entries are indexed below.
    ASSERT_EQ(UIPopupReceive::instance->itemList.size(), 2u);
    EXPECT_EQ(UIPopupReceive::instance->itemList[0]->itemCount, 5);
    EXPECT_EQ(UIPopupReceive::instance->itemList[1]->itemCount, 6);
    // What comes is what the hint named.
    EXPECT_EQ(UIPopupReceive::instance->itemList[0]->item_name, "거친 가이아의 조각");
    EXPECT_EQ(UIPopupReceive::instance->itemList[1]->item_name, "정제된 가이아의 조각");
    EXPECT_FALSE(Sees("Item_9031"));
    EXPECT_FALSE(Sees("Sent_9032"));
    EXPECT_EQ(ServerItem(9032), nullptr);
}

TEST_F(WorkshopScenario, TwoCappedItemsComposeIntoTheNextGrade) {
    EnterWorld(
        {.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
             // The slot follows from the UID: 9041 goes to 60 and 9042 to 61. Level 30 is the cap
             // for this sword, which composing needs.
             for (const int64_t uid : {9041, 9042}) {
                 character.items.push_back(
                     {.uid = uid, .index = kSword, .slot = kFirstFreeSlot + static_cast<int>(uid - 9041), .level = 30});
             }
         }});
    // At the 80% shown below, one run in five would fail by chance.
    Server().luck = sandbox::Luck::Always;
    OpenWorkshop();
    Tap("Tabs/3");
    // The first tap sets the item that is kept, the second its material. The chance is shown
    // before the material is in place.
    Tap("Item_9041");
    EXPECT_TRUE(Sees("성공 확률 : 80%"));
    Tap("Item_9042");
    Tap("ComposeButton");
    WaitUntil(IsPlaying, "the compose direction");
    WaitFor("합성 성공");
    EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
    // The result keeps the UID of the first item and takes the next index, 14 + 1 = 15, while the
    // material is gone.
    EXPECT_EQ(LocalPlayer()->itemList.Get(9041)->index(), kSword + 1);
    EXPECT_FALSE(LocalPlayer()->itemList.Contains(9042));
}

// The main item starts without a level or enchant of its own and ends with the material's 10 and
// +2, at the price of the material and one scroll.
TEST_F(WorkshopScenario, AFreshItemInheritsTheLevelAndEnchantOfItsMaterial) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    character.items.push_back({.uid = 9051, .index = kSword, .slot = kFirstFreeSlot});
                    character.items.push_back(
                        {.uid = 9052, .index = kSword, .slot = kFirstFreeSlot + 1, .level = 10, .enchant = 2});
                    character.items.push_back({.uid = 9053, .index = 13055, .count = 3, .slot = kFirstFreeSlot + 2});
                }});
    OpenWorkshop();
    Tap("Tabs/9");
    Tap("Item_9051");
    Tap("Item_9052");
    // Held against needed: three scrolls in the bag, one asked for. The server's stack must end at
    // 3 - 1 = 2.
    EXPECT_TRUE(Sees("3 / 1"));
    // A fresh item asks for no confirmation.
    Tap("InheritButton");
    WaitUntil(IsPlaying, "the inheritance direction");
    WaitFor("계승 결과");
    const Shared<ItemData> inherited = LocalPlayer()->itemList.Get(9051);
    EXPECT_EQ(inherited->itemLevel, 10);
    EXPECT_EQ(inherited->itemEnchat_Level, 2);
    EXPECT_FALSE(LocalPlayer()->itemList.Contains(9052));
    EXPECT_EQ(ServerItem(9053)->count, 2);
}

// A material enchanted past every row of the table costs nothing: the first scroll stack goes with a count of 0.
TEST_F(WorkshopScenario, AnInheritanceThatCostsNothingSpendsNothing) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    // Level 3 is what makes this item count as already levelled, so that the
                    // confirmation appears.
                    character.items.push_back({.uid = 9051, .index = kSword, .slot = kFirstFreeSlot, .level = 3});
                    character.items.push_back(
                        {.uid = 9052, .index = kSword, .slot = kFirstFreeSlot + 1, .level = 3, .enchant = 16});
                    character.items.push_back({.uid = 9053, .index = 13055, .count = 3, .slot = kFirstFreeSlot + 2});
                }});
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    OpenWorkshop();
    Tap("Tabs/9");
    Tap("Item_9051");
    Tap("Item_9052");
    EXPECT_TRUE(Sees("3 / 0"));
    // An item already levelled asks first.
    Tap("InheritButton");
    Tap("YES_Btn");
    WaitFor("계승 결과");
    EXPECT_EQ(LocalPlayer()->itemList.Get(9051)->itemEnchat_Level, 16);
    // All three scrolls remain although the request went through, which the inherited +16 above
    // proves.
    EXPECT_EQ(ServerItem(9053)->count, 3);
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold);
}

// What the tabs refuse themselves, played by taps: each shows its warning and nothing reaches the server.
TEST_F(WorkshopScenario, EachRefusalOfTheTabsWarnsAndSendsNothing) {
    constexpr int kTrainingSword = 13;
    constexpr int kBlessedScroll = 13011;
    constexpr int kFloatStone = 13031;
    constexpr int kLegendHelmet = 105;
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    // Each in the next free place of the bag.
                    const auto give = [&](int64_t uid, int index, int count = 1) {
                        // Searches from slot 1 for the first bag place not taken; worn items don't
                        // count. The item pushed below names no inventory, so the search relies on
                        // the default being IT_BASE. With another default, each item would get the
                        // same slot.
                        int slot = 1;
                        while (std::ranges::any_of(character.items, [&](const sandbox::Item& item) {
                            return item.inventory == IT_BASE && item.slot == slot;
                        }))
                            ++slot;
                        character.items.push_back({.uid = uid, .index = index, .count = count, .slot = slot});
                        return &character.items.back();
                    };
                    give(kSwordUID, kSword)->enchant = 6;  // the next level takes two scrolls
                    give(kSmallStackUID, kScroll, 1);
                    give(kLargeStackUID, kScroll, 7);
                    give(9005, kBlessedScroll, 1);
                    give(9010, kSword)->level = 29;
                    give(9023, kFloatStone, 20);
                    // UIDs 9030 to 9040 make eleven swords, one more than a level-up accepts.
                    for (int64_t uid = 9030; uid < 9041; ++uid) give(uid, kTrainingSword);
                    give(9041, kSword)->level = 30;
                    give(9052, kSword)->level = 10;
                    give(9053, kSword)->level = 5;
                    // Still item 9053: `back()` is the one just given.
                    character.items.back().bits = IB_LOCKED;
                    give(9061, kSword);
                    // 9100 to 9120 are 21 items, one more than a single decomposition takes.
                    for (int64_t uid = 9100; uid < 9121; ++uid) give(uid, kLegendHelmet);
                }});
    int requests = 0;
    // These handlers count a request and answer nothing. One counter serves all cases, so a single
    // request sent by any of them fails the check at the end.
    for (const int code : {IP_ENCHANT, IP_ENCHANT_BLESS, IP_ENCHANT_ANCIENT, IP_LEVEL_UP, IP_COMPOUND_2,
                           IP_DECOMPOSITION_ITEM, IP_INHERITANCE}) {
        Server().Route(C2G_ITEM, code, [&](sandbox::Player&, PacketReader&) { ++requests; });
    }
    OpenWorkshop();
    // Starts with the item to be levelled; the eleven materials follow it.
    std::vector<std::string> elevenMaterials{"Item_9061"};
    for (int64_t uid = 9030; uid < 9041; ++uid) elevenMaterials.push_back(Format("Item_{0}", uid));
    // Starts by switching the list to the sub-tab where the helmets are shown.
    std::vector<std::string> twentyOneLegends{"TabBar/1"};
    for (int64_t uid = 9100; uid < 9121; ++uid) twentyOneLegends.push_back(Format("Item_{0}", uid));
    // `taps` are done in order after the tab opens, and `warning` is the number of the system text
    // expected after the last one. `argument` fills a gap in that text, such as the "10" for the
    // eleventh material.
    struct Case {
        const char* name;
        const char* tab;
        std::vector<std::string> taps;
        int warning;
        std::string_view argument = {};
    };
    // Each row breaks one rule. Stack 9002 holds one scroll where +6 needs two; item 9010, at
    // level 29, is filled to its cap by the stones, so one more sword is too many.
    const Case cases[] = {
        {"an enchant with nothing chosen", "1", {"EnchantButton"}, 6004},
        {"an enchant with too few scrolls", "1", {"Item_9001", "Item_9002", "EnchantButton"}, 6004},
        {"a second kind of scroll", "1", {"Item_9001", "Item_9002", "Item_9005"}, 6003},
        {"protection without the stones", "1", {"Item_9001", "Protect"}, 6001},
        {"a level-up without materials", "0", {"Item_9061", "LevelUpButton"}, 6002},
        {"a material past the cap", "0", {"Item_9010", "Item_9023", "CountSteps/2", "확인", "Item_9030"}, 20002},
        {"an eleventh material", "0", elevenMaterials, 6005, "10"},
        {"a compose without its material", "3", {"Item_9041", "ComposeButton"}, 6002},
        {"an inheritance without the scrolls", "9", {"Item_9061", "Item_9052", "InheritButton"}, 20205},
        {"a locked material to inherit from", "9", {"Item_9061", "Item_9053"}, 20208},
        {"a twenty-first item to decompose", "7", twentyOneLegends, 5011},
    };
    // The detour goes over tab 7, or over 3 when 7 itself is tested. The string_view makes ==
    // compare the text and not two pointers.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Another tab first, so that this one opens with nothing chosen.
        Tap(Format("Tabs/{0}", std::string_view(test.tab) == "7" ? "3" : "7"));
        Tap(Format("Tabs/{0}", test.tab));
        // With over forty items in the bag a row may lie below the visible part of the list, so
        // these taps scroll as needed.
        for (const std::string& what : test.taps) TapListed(what);
        WaitFor(CommonUtil::GetSystemStr(test.warning, test.argument));
        EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
        // Without this pause a case could pass on its predecessor's message: the first two both
        // expect 6004.
        Wait(2.5);  // the warning goes
    }

    // Without the gold.
    sandbox::Character& character = ServerPlayer().character;
    // Takes exactly what is held, leaving 0.
    Server().Get<sandbox::Inventory>().Take(ServerPlayer(), sandbox::kGold,
                                            sandbox::Inventory::Count(character, sandbox::kGold));
    // The tabs check the gold on the client, so the change must arrive there before the next tap.
    Step(2);
    const Case poor[] = {
        {"a level-up", "0", {"Item_9061", "Item_9030", "LevelUpButton"}, 5004},
        {"an enchant", "1", {"Item_9001", "Item_9003", "EnchantButton"}, 5004},
    };
    // No detour is needed here: the loop above ended on tab 7, and these two cases use different
    // tabs.
    for (const Case& test : poor) {
        SCOPED_TRACE(test.name);
        Tap(Format("Tabs/{0}", test.tab));
        for (const std::string& what : test.taps) Tap(what);
        WaitFor(CommonUtil::GetSystemStr(test.warning));
        Wait(2.5);
    }
    // Covers both tables, the one with gold and the one without.
    EXPECT_EQ(requests, 0);
}

// The server's refusal comes as its warning; the tab that waited gives its request up and the workshop takes taps
// again, with the item still chosen.
TEST_F(WorkshopScenario, ARefusedUpgradeSaysWhyAndFreesTheWorkshop) {
    EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                    int slot = kFirstFreeSlot;
                    const auto give = [&](int64_t uid, int index, int count = 1) {
                        character.items.push_back({.uid = uid, .index = index, .count = count, .slot = slot++});
                        return &character.items.back();
                    };
                    give(kSwordUID, kSword)->enchant = 6;
                    give(kLargeStackUID, kScroll, 7);
                    give(9061, kSword);
                    give(9041, kSword)->level = 30;
                    give(9042, kSword)->level = 30;
                    give(9052, kSword)->level = 10;
                    give(9053, 13055, 3);
                }});
    OpenWorkshop();
    struct Case {
        const char* tab;
        std::vector<const char*> taps;
        int refusal;
        // Whether the tab still holds its main item afterwards.
        std::function<bool()> keepsItem;
    };
    // The cases share items, which works because each request is refused and nothing is used up:
    // 9061 is a material in tab 0 and the main item in tab 9. Inheritance must stay last, since
    // the retry after the loop uses the choice it leaves behind.
    const Case cases[] = {
        {"1",
         {"Item_9001", "Item_9003", "EnchantButton"},
         sandbox::Workshop::kBagFullText,
         [] { return UIBlackSmith_Enchant::instance->MODE_ENCHANT(); }},
        {"0",
         {"Item_9001", "Item_9061", "LevelUpButton"},
         sandbox::Workshop::kTooLittleGoldText,
         [] { return UIBlackSmith_Levelup::instance->MODE_LEVELUP; }},
        {"3",
         {"Item_9041", "Item_9042", "ComposeButton"},
         sandbox::Workshop::kMissingText,
         [] { return UIBlackSmith_Compose::instance->MODE_COMPOSE; }},
        {"9",
         {"Item_9061", "Item_9052", "InheritButton"},
         sandbox::Workshop::kTooFewInheritanceScrollsText,
         [] { return UIBlackSmith_Inheritance::instance->MODE_INHERITANCE(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tab);
        // Set before the taps, so that the server already answers the coming request with this
        // text.
        Server().Get<sandbox::Workshop>().refusal = test.refusal;
        Tap(Format("Tabs/{0}", test.tab));
        for (const char* what : test.taps) Tap(what);
        WaitFor(CommonUtil::GetSystemStr(test.refusal));
        EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
        // True means that the tab no longer waits for an answer; while it waited, a new request
        // would be held back.
        EXPECT_TRUE(UIBlackSmith::instance->ShownTab()->isRecv);
        EXPECT_TRUE(test.keepsItem());
        EXPECT_FALSE(IsPlaying());
        Wait(2.5);  // the warning goes
    }
    // Once the server agrees, the same request goes through.
    Server().Get<sandbox::Workshop>().refusal = 0;
    Server().luck = sandbox::Luck::Always;
    // No item is tapped again: 9061 and 9052 are still chosen from the last case, so this also
    // proves that the choice survived the refusal.
    Tap("InheritButton");
    WaitFor("계승 결과");
    // The level of 9052, which 9061 has now inherited.
    EXPECT_EQ(LocalPlayer()->itemList.Get(9061)->itemLevel, 10);
}

}  // namespace
}  // namespace halcyra::test
