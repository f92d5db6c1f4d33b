// Guardians against the sandbox: cards registered from the bag, each with its show; the collection kept across
// sign-ins; and the server's rules for pieces, grade-ups and summons.
#include <set>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/util/item_kinds.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/guardians.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "support/game_test.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_grade_up.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_levelup.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_register.h"
#include "ui/screens/guardians/guardian_levels.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_collection_result.h"
#include "ui/screens/guardians/ui_guardian_curr_info_view.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_list_view.h"
#include "ui/screens/guardians/ui_guardian_slot.h"
#include "ui/screens/guardians/ui_guardian_store.h"
#include "ui/screens/guardians/ui_guardian_tutorial.h"
#include "ui/screens/items/bag/ui_inven_sell_item.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "ui/screens/items/pages/ui_inventory_signature_skill_info.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// Plays guardians from the card to the summon: registration, loadout, level-up, grade-up, the
// book's tutorial and the store. A scenario fills a character through Enter, which waits until the
// client's book has the expected size, and then acts by taps or by requests sent straight through
// Network_Send. Results are read on both sides, the client's records with Guardian and the
// server's bag with Held. Answers take some frames, so an expected change is waited for, while
// something that must not happen is given a few frames before the check.
constexpr int kGoat = 11;
// What a grade-up of the goat gives. It is a guardian of its own, starting at level 1, and the
// goat stays in the book beside it.
constexpr int kBetterGoat = 12;
constexpr int kFox = 21;
constexpr int kOwl = 31;
constexpr int kGolem = 61;
constexpr int kGolemCard = 12061;
constexpr int kGoatCard = 12011;
constexpr int kFoxCard = 12021;
// Pays for both ways up: in a level-up one piece is one point of experience, and a grade-up takes
// a fixed number of them.
constexpr int kPiece = 13061;
constexpr int kTicket = 13062;
constexpr int kGuardianTab = 4;
// Behind the starting gear.
constexpr int kFreeSlot = 60;
// The experience at which a guardian of the first grade reaches level 30.
constexpr int kToTheCap = 21750;
// How long a ticket keeps a guardian out.
constexpr double kOutSeconds = 600;

// The world is entered by Enter and not in SetUp, because each scenario needs its own bag and
// book. Anything that reads LocalPlayer has to come after that call.
class GuardianScenario : public GameTest {
protected:
    // Until the client holds the guardians that the character starts with: only those that the test gives.
    void Enter(size_t guardians, const std::function<void(sandbox::Character&)>& prepare) {
        EnterWorld({.level = 30, .prepare = [&prepare](sandbox::Character& hero) {
                        DropStarterCard(hero);
                        // The store's scenarios pass {} here, and calling an empty std::function
                        // would throw.
                        if (prepare) prepare(hero);
                    }});
        WaitUntil([&] { return LocalPlayer() && LocalPlayer()->GuardianList.size() == guardians; }, "the book");
    }

    // Counts on the server's side, so it tells what the sandbox has really spent or given,
    // whatever the client shows at that moment.
    int Held(int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); }

    // A frame follows at once, so that a wait that comes next counts from the new time.
    void LetTimePass(double seconds) {
        steppedClock.Advance(seconds);
        Step();
    }

    // Empty for a guardian that is not in the book. Some checks use just that, and others may
    // dereference the result only once the guardian is known to be there.
    static Shared<GuardianData> Guardian(int index) { return LocalPlayer()->GuardianList.Get(index); }

    // The show plays, and the bag shows the guardian when it ends; gives the guardian's name.
    std::string WatchRegistration() {
        // Takes the two stages in order: the show, which counts only once it is on screen and has
        // its data, and then the bag's result. The result is left open, and the caller has to
        // confirm it before the next card's show can be watched.
        WaitUntil(
            [] {
                const auto page = UIDirectionPageBase::Of<UIDirectionGuardianRegister>();
                return page && page->Shown() && page->data;
            },
            "the registration's show");
        WaitUntil([&] { return UIInventory::instance->guardinRegisterResult->Shown(); }, "the registered guardian");
        // Only these two names are known here. Another guardian gives an empty string, so a
        // scenario that registers other cards has to add its name.
        for (const char* name : {"산양 메이", "여우 루나"}) {
            if (Sees(name)) return name;
        }
        return "";
    }
};

TEST_F(GuardianScenario, EveryNewCardOfTheBagIsRegisteredWithItsShowAndTheBookIsKept) {
    Enter(0, [](sandbox::Character& hero) {
        hero.items.push_back({.uid = 9401, .index = kGoatCard, .slot = kFreeSlot});
        hero.items.push_back({.uid = 9402, .index = kFoxCard, .slot = kFreeSlot + 1});
        // A second goat card in a record of its own. Its guardian is already registered when its
        // turn would come, so it has to be passed over and stay in the bag.
        hero.items.push_back({.uid = 9403, .index = kGoatCard, .slot = kFreeSlot + 2});
    });
    Tap("Btn_inventory");
    WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag");
    if (Sees("가방 안내")) Tap("확인");
    Tap(Format("itemTab/{0}", kGuardianTab));
    const int goatCards = Held(kGoatCard);
    Tap("모두 각인");

    // The order of the two shows is left open. Their names go into a set whose size has to keep
    // step with the client's book: 1 after the first show, 2 after the second. A show repeated for
    // the same guardian would leave the set behind.
    std::set<std::string> shown;
    for (int card = 0; card < 2; ++card) {
        shown.insert(WatchRegistration());
        EXPECT_EQ(LocalPlayer()->GuardianList.size(), shown.size());
        Tap("확인");
    }
    EXPECT_EQ(shown.size(), 2U);
    EXPECT_TRUE(Guardian(kGoat) && Guardian(kFox));

    // The two complete a collection, which the last registration's result hands on to.
    WaitFor("초원의 친구들");
    EXPECT_TRUE(Sees("최대HP"));
    EXPECT_TRUE(Sees("컬렉션 보기")) << "the last of the queue leads to the collections";
    Tap("확인");
    WaitUntil([] { return !UIGuardianCollectionResult::instance; }, "the result closed");

    // Two at once follow one another.
    UIGame::instance->CollectionResultList = {2, 3};
    UIGame::instance->OpenCollectionResult();
    WaitFor("밤의 길잡이");
    // This collection is made of three guardians, and each has its icon even though none of the
    // three needs to be held.
    EXPECT_EQ(UIGuardianCollectionResult::instance->iconRoot->GetNode().ChildList().size(), 3U);
    EXPECT_FALSE(Sees("컬렉션 보기"));
    EXPECT_NEAR(Find("다음")->Position().x, Find("밤의 길잡이")->Position().x, 1) << "alone, in the middle";
    Tap("다음");
    WaitFor("협곡의 주인");
    EXPECT_TRUE(Sees("컬렉션 보기"));
    Tap("확인");
    WaitUntil([] { return !UIGuardianCollectionResult::instance; }, "the queue worked off");
    // Gives a third registration the time to appear before the checks that it did not.
    Step(10);
    EXPECT_FALSE(UIInventory::instance->guardinRegisterResult->Shown()) << "the second goat card is not used";
    EXPECT_EQ(Held(kGoatCard), goatCards - 1);
    EXPECT_EQ(Held(kFoxCard), 0);
    EXPECT_EQ(sandbox::GuardianLevel(ServerPlayer().character, kFox), 1);
    EXPECT_TRUE(UIInventory::instance->charObj->Active()) << "the bag's figure is back";

    // The client loses the server and signs in again, so the checks that follow show that the
    // registrations were stored with the character and did not end with the connection.
    Servers().GoDown();
    WaitFor("재접속");
    Servers().ComeBack();
    Tap("재접속");
    WaitUntilInWorld(*this);
    WaitUntil([] { return LocalPlayer()->GuardianList.size() == 2; }, "the book at the sign-in");
    EXPECT_TRUE(Guardian(kGoat)->ishave);
    EXPECT_EQ(Guardian(kFox)->level(), 1);
}

TEST_F(GuardianScenario, TheStoredLoadoutIsOnThePadWhoseSlotsSummonForATicket) {
    // The loadout lives in the client's settings, with one key for each slot counted from 0, so
    // the values have to be in place before the character enters. Slots 0 to 2 are the first row
    // and 3 to 5 the second.
    Settings::instance->SetInt("용사_guardianSlot_0", kGoat);
    Settings::instance->SetInt("용사_guardianSlot_2", kFox);
    Settings::instance->SetInt("용사_guardianSlot_3", kFox);  // the fox may sit in the first row only
    Settings::instance->SetInt("용사_guardianSlot_4", 23);    // a guardian that is not held shows as none
    Enter(2, [](sandbox::Character& hero) {
        sandbox::AddGuardian(hero, kGoat);
        sandbox::AddGuardian(hero, kFox);
        hero.items.push_back({.uid = 9431, .index = kTicket, .count = 1, .slot = kFreeSlot});
    });
    const auto& slots = UIGamePad::instance->uiguardianSlot;
    ASSERT_EQ(slots.size(), 6U);
    // Waits on the two valid slots first. A pad that has not been filled yet could show 0 in the
    // other two as well, and their checks would then prove nothing.
    WaitUntil([&] { return slots[0]->guardianIndex() == kGoat && slots[2]->guardianIndex() == kFox; }, "the loadout");
    EXPECT_EQ(slots[3]->guardianIndex(), 0);
    EXPECT_EQ(slots[4]->guardianIndex(), 0);

    Tap(slots[0]->GetNode());
    WaitUntil([] { return LocalPlayer()->guardian_Index() == kGoat; }, "the goat out");

    EXPECT_TRUE(LocalPlayer()->guardianObject);
    EXPECT_EQ(Held(kTicket), 0);

    // This tap comes within a second of the one that summoned the goat, so the slot ignores it and
    // not even the refusal's text appears.
    Tap(slots[0]->GetNode());
    Step(5);
    EXPECT_FALSE(Sees("이미 소환된 가디언입니다.")) << "a slot takes one tap a second";
    // As many frames as make up one second, after which the same slot takes a tap again and
    // answers that the goat is already out.
    Step(static_cast<int>(1 / kFrameSeconds));
    Tap(slots[0]->GetNode());
    WaitFor("이미 소환된 가디언입니다.");
    // The goat took the only ticket, so the fox gets the text about missing tickets and the goat
    // has to stay out.
    Tap(slots[2]->GetNode());
    WaitFor("가디언 소환권이 부족합니다.");
    Step(10);
    EXPECT_EQ(LocalPlayer()->guardian_Index(), kGoat);
}

// Adds the steps through the book to the shared setup. Page() dereferences the book's instance,
// which is empty before OpenBook and again after the book has closed, so nothing here may read it
// outside that time.
class GuardianBookScenario : public GuardianScenario {
protected:
    void OpenBook() {
        Tap("Btn_Menu");
        Tap("Btn_guardian_collection");
        WaitUntil([] { return static_cast<bool>(UIGuardianInfoPage::instance); }, "the book");
        Step(2);
    }

    static UIGuardianInfoPage& Page() { return *UIGuardianInfoPage::instance; }
    // Six slots, with 0 for an empty one. The reference reads the player's present loadout, so a
    // check after a tap sees the change. Whoever wants to keep an earlier state has to copy the
    // array.
    static const std::array<int, 6>& Loadout() { return LocalPlayer()->UseGuardianList; }

    // The cell of that guardian in the list.
    void Select(int index) {
        Tap(Format("Guardian_{0}", index));
        ASSERT_TRUE(Page().selectItem && Page().selectItem->guardianData);
        EXPECT_EQ(Page().selectItem->guardianData->index, index);
    }

    // The goat may sit anywhere, the fox only in the first row and the owl only in the second; the owl is the
    // strongest.
    void EnterWithThreeTypes() {
        Enter(3, [](sandbox::Character& hero) {
            sandbox::AddGuardian(hero, kGoat);
            sandbox::AddGuardian(hero, kFox);
            sandbox::AddGuardian(hero, kOwl);
            // One ticket is for the summon by tap and one for the auto-summon that follows it. The
            // golem card below stays unregistered until the book registers it late in the
            // scenario.
            hero.items.push_back({.uid = 9441, .index = kTicket, .count = 2, .slot = kFreeSlot});
            hero.items.push_back({.uid = 9442, .index = kGolemCard, .slot = kFreeSlot + 1});
        });
    }
};

TEST_F(GuardianBookScenario, TheBookFiltersItsGuardiansAndEquipsEachByItsTypeOnlyWhereItMaySit) {
    EnterWithThreeTypes();
    OpenBook();
    EXPECT_TRUE(Sees("보유: 3 / 14"));
    ASSERT_TRUE(Page().selectItem);
    EXPECT_EQ(Page().selectItem->guardianData->index, kOwl) << "owned first, the higher grade first";

    // A drag over the model turns it; a tap on the skill shows its tooltip.
    const Quat facing = Page().guardianModelPos->LocalRotation();
    const std::optional<Vec2> model = PlaceToTap("Model");
    ASSERT_TRUE(model);
    // Pulls 200 units to the left. Only the fact that the model turned is checked, not by how
    // much.
    Drag(*model, *model - Vec2{200, 0});
    EXPECT_NE(Page().guardianModelPos->LocalRotation(), facing);
    Tap("Skill");
    EXPECT_TRUE(Page().skillinfo->Shown());
    Back();
    Step(2);
    EXPECT_FALSE(Page().skillinfo->Shown());

    // The owned guardians alone, by name, with the book's filters; a cell selects its guardian in the book.
    Tap("보유 목록");
    const UIGuardianListView& owned = *Page().listView;
    EXPECT_EQ(owned.bookItemList.size(), 3U);
    // The list's controls carry the prefix Owned_, which keeps them apart from the book's own tab
    // button openTypeTabList beneath.
    Tap("Owned_openTypeTabList");
    Tap("OwnedType1");
    ASSERT_EQ(owned.bookItemList.size(), 1U) << "the owl alone defends";
    Tap("Owned_openTypeTabList");
    // Lifts the type filter again. Otherwise the fox, which attacks, would have no cell to tap
    // further down.
    Tap("OwnedType3");
    Tap("Owned_openSortTabList");
    Tap("OwnedSort1");
    EXPECT_EQ(owned.bookItemList[0]->guardianData->index, kOwl) << "the strongest first";
    Tap(Format("Owned_{0}", kFox));
    EXPECT_EQ(Page().selectItem->guardianData->index, kFox);
    Back();
    Step(2);
    EXPECT_FALSE(owned.Shown());

    Tap("openTypeTabList");
    Tap("공격");
    // The book also lists guardians that are not held, so the attack filter gives three cells
    // although only one fox is owned.
    EXPECT_EQ(Page().bookItemList.size(), 3U) << "the fox in its three grades";
    Select(kFox);
    Tap("장착");
    EXPECT_EQ(Loadout()[0], kFox);
    EXPECT_TRUE(Page().GetGuardianItem(kFox)->equipIcon->Active());

    // The filter has to go back to all types before the owl can be selected, because a defender
    // has no cell under the attack filter.
    Tap("openTypeTabList");
    Tap("전체 유형");
    Select(kOwl);
    // Slot 1 is in the upper row, which refuses a defender and stays empty. Slot 3 is the first of
    // the lower row and takes it.
    Tap("EquipSlot1");
    WaitFor("방어 유형의 가디언은 아래 줄에만, 공격 유형의 가디언은 윗줄에만 장착할 수 있습니다.");
    EXPECT_EQ(Loadout()[1], 0);
    Tap("EquipSlot3");
    EXPECT_EQ(Loadout()[3], kOwl);
    Select(kGoat);
    Tap("장착");
    // The fox holds slot 0 and slot 1 was left empty by the refusal, so the goat, which may sit in
    // either row, goes to slot 1.
    EXPECT_EQ(Loadout()[1], kGoat) << "the first free slot";
    EXPECT_EQ(UIGamePad::instance->uiguardianSlot[3]->guardianIndex(), kOwl) << "the pad follows";

    // The detail view equips and takes off the selected guardian, its caption following at once.
    Wait(2);  // the warning above
    Select(kFox);
    Tap("GuardianDetail");
    WaitFor("장착 해제");
    Tap("GuardianSkill");
    EXPECT_TRUE(Page().skillinfo->Shown());
    Back();
    Step(2);
    EXPECT_FALSE(Page().skillinfo->Shown());
    EXPECT_TRUE(Page().currInfoView->Shown()) << "Back closes the newest first";
    // One button both seats and unseats. The four taps take the fox off, seat it, take it off and
    // seat it again, so the fox ends in slot 0 as it began. Counting it over all the slots would
    // also catch a second seat.
    Tap("ViewEquip");
    EXPECT_EQ(std::ranges::count(Loadout(), kFox), 0);
    Tap("ViewEquip");
    EXPECT_EQ(std::ranges::count(Loadout(), kFox), 1) << "seated once";
    Tap("ViewEquip");
    EXPECT_EQ(std::ranges::count(Loadout(), kFox), 0);
    Tap("ViewEquip");
    EXPECT_EQ(Loadout()[0], kFox);
    Back();
    Step(2);

    // The owl would be first, but cannot sit in the first row.
    Tap("자동 장착");
    EXPECT_EQ(Loadout()[3], 0);
    EXPECT_EQ(std::ranges::count(Loadout(), kOwl), 0);
    // Four empty slots out of six leave two seats, for the goat and the fox. The automatic choice
    // replaces the loadout made by hand, so the owl has also lost slot 3.
    EXPECT_EQ(std::ranges::count(Loadout(), 0), 4);

    Select(kGoat);
    Tap("소환");
    WaitFor("가디언을 소환합니다.");
    WaitUntil([] { return LocalPlayer()->guardian_Index() == kGoat; }, "the goat out");
    EXPECT_EQ(Held(kTicket), 1);
    Step(static_cast<int>(3 / kFrameSeconds));
    Tap("소환");
    WaitFor("이미 소환된 가디언입니다.");
    Step(10);
    EXPECT_EQ(Held(kTicket), 1) << "the guardian that is out is not summoned again";
    Tap("자동 소환");
    WaitFor("가디언이 사라지면 소환권을 사용해 다시 소환합니다.");
    EXPECT_TRUE(LocalPlayer()->guardian_autoSummonCheck);

    // A card registered from the book: the list takes the owned record, which the slots share.
    Tap("모두 각인");
    WaitUntil([] { return LocalPlayer()->GuardianList.Contains(kGolem); }, "the golem");
    WaitUntil([&] { return Page().guardinRegisterResult->Shown(); }, "the book's result");
    Tap("확인");
    EXPECT_TRUE(Sees("보유: 4 / 14"));
    Select(kGolem);
    Tap("장착");
    // The slots mark the owned record as equipped. A cell that still held the record from before
    // the registration would not see that mark, and its icon would stay dark.
    EXPECT_TRUE(LocalPlayer()->GuardianList.Get(kGolem)->isSlotEquip);
    EXPECT_TRUE(Page().GetGuardianItem(kGolem)->equipIcon->Active()) << "its cell shows the record that is equipped";

    // The goat's time runs out: the last ticket brings it back, and without one it goes.
    LetTimePass(kOutSeconds);
    WaitUntil([&] { return Held(kTicket) == 0; }, "the summon asked for again");
    // The ticket is gone on the server already. These frames let the client hear of the new summon
    // before its guardian is read.
    Step(10);
    EXPECT_EQ(LocalPlayer()->guardian_Index(), kGoat);
    LetTimePass(kOutSeconds);
    WaitUntil([] { return LocalPlayer()->guardian_Index() == 0; }, "the goat gone without a ticket");

    // After a new sign-in the pad holds the loadout that the taps made, and auto-summon is still on.
    const std::array<int, 6> loadout = Loadout();
    Servers().GoDown();
    WaitFor("재접속");
    Servers().ComeBack();
    Tap("재접속");
    WaitUntilInWorld(*this);
    WaitUntil([] { return LocalPlayer()->GuardianList.size() == 4; }, "the book at the sign-in");
    const auto& slots = UIGamePad::instance->uiguardianSlot;
    ASSERT_EQ(slots.size(), loadout.size());
    WaitUntil(
        [&] {
            for (size_t slot = 0; slot < loadout.size(); ++slot) {
                if (slots[slot]->guardianIndex() != loadout[slot]) return false;
            }
            return true;
        },
        "the loadout on the pad");
    // The automatic choice seated two and the golem was added by hand, so 6 - 3 = 3 slots are
    // empty. This makes sure that the comparison above was not between two empty loadouts.
    EXPECT_EQ(std::ranges::count(loadout, 0), 3);
    EXPECT_TRUE(LocalPlayer()->guardian_autoSummonCheck);
}

TEST_F(GuardianBookScenario, PiecesRaiseAGuardianToTheCapWhereItIsGradedUpEachWithItsShowAndResult) {
    Enter(1, [](sandbox::Character& hero) {
        sandbox::AddGuardian(hero, kGoat);
        for (int stack = 0; stack < 3; ++stack) {
            // Three stacks of 9999 make 29997 pieces, more than the 21750 that lead to level 30,
            // so the cap sets the limit of the popup and not the bag.
            hero.items.push_back({.uid = 9451 + stack, .index = kPiece, .count = 9999, .slot = kFreeSlot + stack});
        }
    });
    OpenBook();
    Select(kGoat);
    Tap("LevelUp");
    WaitFor("가디언조각 보유 : 29997");
    // Count1 adds ten and Count0 one, which makes the 11 that is expected next.
    Tap("Count1");
    Tap("Count0");
    EXPECT_TRUE(Sees("11"));
    EXPECT_TRUE(Sees("Lv. 1/30"));
    const int grade = Guardian(kGoat)->grade;
    // The thresholds are totals counted from the start, so the need of a single level is the
    // difference between two neighbours: for level 21 the total at 21 less the total at 20.
    const auto need = [&](int level) {
        return GuardianLevelThreshold(grade, level) - GuardianLevelThreshold(grade, level - 1);
    };
    EXPECT_TRUE(Sees(Format("11 / {0:N0}", need(1)))) << "the bar's figures";
    const std::optional<Vec2> middle = PlaceToTap("Pieces");
    ASSERT_TRUE(middle);
    // A drag of no length sets the slider where it is pressed. The middle stands for half of the
    // range up to the cap: 21750 / 2 = 10875.
    Drag(*middle, *middle);
    EXPECT_TRUE(Sees("10875")) << "half of what the cap takes";
    EXPECT_TRUE(Sees("Lv. 21/30"));
    // The first figure is what lies inside the present level, so the points that the first 20
    // levels took are subtracted from the 10875 chosen.
    EXPECT_TRUE(Sees(Format("{0:N0} / {1:N0}", 10875 - GuardianLevelThreshold(grade, 20), need(21))));
    // Count2 goes to the most that can be used, here 21750 of the 29997 held.
    Tap("Count2");
    EXPECT_TRUE(Sees("21750")) << "no more than the cap takes";
    EXPECT_TRUE(Sees("Lv. 30/30"));

    Tap("Send");
    WaitUntil(
        [] { return UIDirectionPageBase::Of<UIDirectionGuardianLevelup>() && UIDirectionPageBase::instance->Shown(); },
        "the level-up's show");
    WaitFor("레벨업 결과");
    EXPECT_TRUE(Sees("Lv.1"));
    EXPECT_TRUE(Sees("Lv.30"));
    EXPECT_EQ(sandbox::GuardianLevel(ServerPlayer().character, kGoat), 30);
    // Leaves 29997 - 21750 = 8247 pieces, from which the grade-up below takes its 20.
    EXPECT_EQ(Held(kPiece), 3 * 9999 - kToTheCap);
    Tap("ResultOK");
    Step(5);
    EXPECT_FALSE(Sees("레벨업 결과"));
    EXPECT_FALSE(CanReach("LevelUp")) << "a guardian at the cap has no level-up button";

    // The current guardian's view offers the grade-up at the cap.
    Tap("GuardianDetail");
    WaitFor("승급");
    Tap("ViewUp");
    WaitFor("가디언조각 필요 : 20");
    Tap("SendGradeUp");
    WaitUntil(
        [] { return UIDirectionPageBase::Of<UIDirectionGuardianGradeUp>() && UIDirectionPageBase::instance->Shown(); },
        "the grade-up's show");
    WaitFor("승급 결과");
    EXPECT_TRUE(Guardian(kBetterGoat));
    EXPECT_EQ(Held(kPiece), 3 * 9999 - kToTheCap - 20);
    Tap("GradeUpOK");
    Step(5);
    ASSERT_TRUE(Page().selectItem && Page().selectItem->guardianData);
    EXPECT_EQ(Page().selectItem->guardianData->index, kBetterGoat) << "the book selects the next guardian";
    EXPECT_TRUE(Sees("보유: 2 / 14"));
}

// Pieces short of a level: the result's bar carries the same figures as the level-up box's.
TEST_F(GuardianBookScenario, TheResultOfAFewPiecesShowsTheBarsFigures) {
    Enter(1, [](sandbox::Character& hero) {
        sandbox::AddGuardian(hero, kGoat);
        hero.items.push_back({.uid = 9451, .index = kPiece, .count = 50, .slot = kFreeSlot});
    });
    OpenBook();
    Select(kGoat);
    Tap("LevelUp");
    WaitFor("가디언조각 보유 : 50");
    Tap("Count1");
    Tap("Count0");
    const int grade = Guardian(kGoat)->grade;
    // The first level takes 50 points, so 11 pieces leave the goat at level 1 and the text reads
    // 11 / 50. The string is built once and looked for in both boxes, so the two cannot drift
    // apart unnoticed.
    const std::string figures =
        Format("11 / {0:N0}", GuardianLevelThreshold(grade, 1) - GuardianLevelThreshold(grade, 0));
    ASSERT_TRUE(Sees(figures)) << "the level-up box's bar";
    Tap("Send");
    WaitFor("레벨업 결과");
    EXPECT_TRUE(Sees(figures)) << "the result's bar";
}

// The book's bag count follows the pieces that a grade-up spends, while the result still shows over it.
TEST_F(GuardianBookScenario, TheBagCountDropsWhenAGradeUpSpendsTheLastPieces) {
    Enter(1, [](sandbox::Character& hero) {
        // Starts at level 30, the cap of its grade, so the detail view offers the grade-up without
        // a level-up before it.
        sandbox::AddGuardian(hero, kGoat, 30);
        // Exactly the cost of the grade-up. The stack is used up and its record leaves the bag,
        // which is what makes the count fall by one.
        hero.items.push_back({.uid = 9471, .index = kPiece, .count = 20, .slot = kFreeSlot});
    });
    OpenBook();
    Select(kGoat);
    // The number of records and not of pieces: the 20 pieces count as one, so held - 1 is expected
    // once they are spent.
    const size_t held = LocalPlayer()->itemList.size();
    const int room = LocalPlayer()->MY_INVENTORY_COUNT;
    EXPECT_TRUE(Sees(Format("{0} / {1}", held, room)));
    Tap("GuardianDetail");
    WaitFor("승급");
    Tap("ViewUp");
    WaitFor("가디언조각 필요 : 20");
    Tap("SendGradeUp");
    WaitFor("승급 결과");
    EXPECT_EQ(Held(kPiece), 0);
    EXPECT_TRUE(Sees(Format("{0} / {1}", held - 1, room)));
}

// More stacks than one request holds: the popup says so and stays, and no show opens over the book.
TEST_F(GuardianBookScenario, APieceListTooLongToSendIsRefusedBeforeTheShowOpens) {
    // One more than the 67 stacks that a request may carry. With one piece in each, choosing
    // everything needs all 68 records, which fill slots 60 to 127.
    constexpr int kStacks = 68;
    Enter(1, [](sandbox::Character& hero) {
        sandbox::AddGuardian(hero, kGoat);
        for (int stack = 0; stack < kStacks; ++stack) {
            hero.items.push_back({.uid = 9501 + stack, .index = kPiece, .count = 1, .slot = kFreeSlot + stack});
        }
    });
    OpenBook();
    Select(kGoat);
    Tap("LevelUp");
    WaitFor(Format("가디언조각 보유 : {0}", kStacks));
    Tap("Count2");
    Tap("Send");
    WaitFor("한 번에 가디언 조각 묶음 67개까지만 쓸 수 있습니다.");
    EXPECT_FALSE(UIDirectionPageBase::instance && UIDirectionPageBase::instance->Shown());
    EXPECT_TRUE(Sees("가디언조각 보유")) << "the popup stays open";
    ASSERT_TRUE(Page().guardianModelPos);
    EXPECT_TRUE(Page().guardianModelPos->ActiveSelf()) << "the model stays in view";
    // Time for a request to reach the server, had one been sent. After it the guardian's level and
    // all 68 pieces have to be unchanged there.
    Step(5);
    EXPECT_EQ(sandbox::GuardianLevel(ServerPlayer().character, kGoat), 1);
    EXPECT_EQ(Held(kPiece), kStacks);
}

TEST_F(GuardianBookScenario, ACardTappedInTheBookIsSoldOrRegisteredFromItsPage) {
    Enter(0, [](sandbox::Character& hero) {
        hero.items.push_back({.uid = 9471, .index = kGoatCard, .slot = kFreeSlot});
        hero.items.push_back({.uid = 9472, .index = kFoxCard, .slot = kFreeSlot + 1});
    });
    const int goatCards = Held(kGoatCard);
    OpenBook();
    // Taps the first card of that kind and leaves. Cells without data are passed over. FAIL
    // returns from the lambda only, so the scenario would go on to its next wait.
    const auto tapCard = [&](int index) {
        for (const Ref<UIInventoryItem>& widget : Page()._uiitemList) {
            if (widget->data && widget->data->index() == index) return Tap(widget->GetNode());
        }
        FAIL() << "no card " << index;
    };
    tapCard(kGoatCard);
    WaitFor("산양 메이 카드");
    Tap("CardPage/Buttons/Sell");
    WaitFor("아이템 판매");
    // Searched for inside the sell popup, because the card's page beneath it has a button named
    // Sell as well.
    Tap(UIGuardianBookManager::instance->itemSellPopup->GetNode().FindInTree("Sell"));
    WaitUntil([&] { return Held(kGoatCard) == goatCards - 1; }, "the card sold");
    Step(3);
    EXPECT_FALSE(Sees("산양 메이 카드")) << "the page closes with the sale";
    // The sale is known from the server above. This counts the book's own list, which has to drop
    // the card too.
    EXPECT_EQ(
        std::ranges::count_if(Page().CurrentItemList, [](const auto& card) { return card->index() == kGoatCard; }),
        goatCards - 1);

    tapCard(kFoxCard);
    WaitFor("여우 루나 카드");
    Tap("각인");
    WaitUntil([] { return LocalPlayer()->GuardianList.Contains(kFox); }, "the fox registered");
}

// The quest that asks for the book's guide is not among the sample quests; the test asks for it as that quest would.
TEST_F(GuardianBookScenario, TheBookTutorialTakesSixStepsAndPressesTheBooksButtonsOnTheWay) {
    constexpr int kSpirit = UIGuardianTutorial::kTaughtGuardian;
    constexpr int kBookGuide = 3;
    Settings::instance->SetInt("용사_guardianSlot_0", kSpirit);
    Enter(2, [](sandbox::Character& hero) {
        sandbox::AddGuardian(hero, kSpirit);
        // A golem, of a higher grade and held too, comes before the spirit in the list.
        sandbox::AddGuardian(hero, kGolem);
        hero.items.push_back({.uid = 9461, .index = kTicket, .count = 1, .slot = kFreeSlot});
        hero.items.push_back({.uid = 9462, .index = kPiece, .count = 10, .slot = kFreeSlot + 1});
    });
    // Accepting the guide is what starts the tutorial. The request goes out directly, in place of
    // the quest.
    Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(kBookGuide);
    WaitUntil([] { return UITutorialBase::instance && UITutorialBase::instance->Get<UIGuardianTutorial>(); },
              "the tutorial");
    WaitFor("안내를 따라 진행하시겠습니까?");
    Tap("확인");
    Step(2);
    ASSERT_TRUE(UIGuardianInfoPage::instance) << "the first step opens the book";
    // A tap beside everything of interest moves the tutorial on by one step. The two frames after
    // it let the next step put up its guide frames before they are looked for.
    const auto tapAside = [&] {
        TapAt({620, 40});
        Step(2);
    };
    // Gives -1 once the tutorial is gone, so that a check of the step fails plainly instead of
    // dereferencing an empty instance.
    const auto step = [] { return UITutorialBase::instance ? UITutorialBase::instance->currStep : -1; };
    // A guide frame goes round what it lights and cuts through none of the book's buttons beside it.
    const auto keepsOffTheButtons = [&](const char* guide) {
        const Rect frame = Find(guide)->Get<Widget>()->WorldRect();
        for (const Ref<Button>& button : Page().GetNode().GetAllInTree<Button>()) {
            if (!button->GetNode().Active()) continue;
            const Rect control = button->GetNode().Get<Widget>()->WorldRect();
            // A button may lie wholly outside the frame, with nothing shared, or wholly inside,
            // where the shared part is the button itself. Anything between is a cut: a frame from
            // 0 to 100 and a button from 90 to 130 share 90 to 100, which is neither.
            const Rect shared = frame.Intersection(control);
            EXPECT_TRUE(shared.Empty() || shared == control) << guide << " through " << button->GetNode().Name();
        }
    };
    EXPECT_EQ(step(), 0);
    // The guide frames: none, the cards, the list with the slots, then none.
    EXPECT_FALSE(Sees("CardGuide") || Sees("ListGuide") || Sees("SlotGuide"));
    tapAside();
    EXPECT_TRUE(CanReach("CardGuide"));
    EXPECT_FALSE(Sees("ListGuide") || Sees("SlotGuide"));
    keepsOffTheButtons("CardGuide");
    tapAside();
    EXPECT_FALSE(Sees("CardGuide"));
    EXPECT_TRUE(Sees("ListGuide") && Sees("SlotGuide"));
    for (const char* guide : {"ListGuide", "SlotGuide"}) keepsOffTheButtons(guide);
    tapAside();
    EXPECT_FALSE(Sees("CardGuide") || Sees("ListGuide") || Sees("SlotGuide"));
    // The step frames the spirit's cell, not the first one, and its button, which nothing else under the shade can
    // take, selects the spirit.
    const Ref<UIGuardianBookItem> first = Page().bookItemList[0];
    ASSERT_TRUE(first && first->guardianData && first->guardianData->index == kGolem) << "the golem first";
    const Ref<UIGuardianBookItem> spirit = Page().GetGuardianItem(kSpirit);
    ASSERT_TRUE(spirit);
    const Rect cell = spirit->GetNode().Get<Widget>()->WorldRect();
    const Rect frame = Find("PickGuardian")->Get<Widget>()->WorldRect();
    // Only the centres are compared, to within one unit, so the frame may be larger than the cell
    // that it surrounds.
    EXPECT_NEAR(frame.Center().x, cell.Center().x, 1);
    EXPECT_NEAR(frame.Center().y, cell.Center().y, 1);
    Tap("PickTaughtGuardian");
    ASSERT_TRUE(Page().selectItem && Page().selectItem->guardianData);
    EXPECT_EQ(Page().selectItem->guardianData->index, kSpirit);
    Step(2);
    EXPECT_EQ(step(), 4);
    // The tutorial's own button stands in for the book's summon button. It spends the only ticket,
    // and the tutorial has moved to its last step by the time the spirit is out.
    Tap("PressSummon");
    WaitUntil([] { return LocalPlayer()->guardian_Index() == kSpirit; }, "the spirit out");
    EXPECT_EQ(step(), 5);
    Tap("PressLevelUp");
    WaitUntil([] { return static_cast<bool>(UISystemGguideReward::instance); }, "the guide's reward");
    EXPECT_FALSE(UIGuardianInfoPage::instance) << "the book closes with the tutorial";
    EXPECT_FALSE(UITutorialBase::instance);
    Tap("OK_Btn");
    WaitUntil([] { return !UISystemGguideReward::instance; }, "the reward to close");
    // Read from the server's character, so the guide counts as rewarded there and not merely in
    // the box that the client showed.
    EXPECT_EQ(sandbox::GuideState(ServerPlayer().character, kBookGuide), sandbox::kGuideRewarded);
    WaitUntil([&] { return Held(kTicket) == 1; }, "the reward's ticket, for the one spent");
    EXPECT_TRUE(LocalPlayer()->MailList.empty()) << "the reward is paid, as its box says";
}

TEST_F(GuardianScenario, TheGuardianStoreSellsItsGoodsByTabAndCardsUpToTheDaysLimit) {
    Enter(0, {});
    Tap("Btn_Menu");
    Tap("Btn_guardian_store");
    WaitUntil([] { return static_cast<bool>(UIGuardianStore::instance); }, "the guardian store");
    EXPECT_TRUE(Sees("일일 한정 2 / 2"));
    // The ticker tells what it is for until the first news of a card comes.
    constexpr std::string_view kNoNews = "가디언 카드를 얻은 모험가들의 소식이 여기에 올라옵니다.";
    EXPECT_TRUE(Sees(kNoNews));
    ChatManager::instance->AddGuardianStoreMsg("나그네님이 비룡 이그니스 카드를 획득했습니다.");
    EXPECT_FALSE(Sees(kNoNews));
    EXPECT_TRUE(Sees("나그네님이 비룡 이그니스 카드를 획득했습니다."));
    EXPECT_FALSE(Sees("가디언 소환권 5개")) << "the gold tab's";
    const int cards = Held(kGoatCard);
    // left is what the day's limit still allows after the purchase: 1 goes with cards + 1 held,
    // and 0 with cards + 2.
    for (int left = 1; left >= 0; --left) {
        Tap("산양 메이 카드");
        Tap("Buy");
        WaitUntil([&] { return Held(kGoatCard) == cards + 2 - left; }, "the card");
        Step(3);
        EXPECT_TRUE(Sees(Format("일일 한정 {0} / 2", left)));
    }
    // The limit of two is used up, so the tap on the goods alone brings the refusal, and Buy is
    // not reached.
    Tap("산양 메이 카드");
    WaitFor("더 이상 구매할 수 없는 상품입니다.", 10);
    EXPECT_EQ(Held(kGoatCard), cards + 2);
    // The cards bought stand at once among those held, and the bag's fill beside them counts them.
    const Shared<PlayerData> me = LocalPlayer();
    // Counted from the player's items by kind, so cards of other guardians count as well. The
    // store's list has to match this number and not just hold the cards bought here.
    size_t heldCards = 0;
    for (const auto& [uid, item] : me->itemList) heldCards += IsGuardianCard(*item) ? 1 : 0;
    EXPECT_EQ(UIGuardianStore::instance->CurrentItemList.size(), heldCards);
    EXPECT_EQ(UIGuardianStore::instance->invencountLabel->Text(),
              Format("{0} / {1}", me->itemList.size(), me->MY_INVENTORY_COUNT));

    Tap("Tabs/3");
    EXPECT_FALSE(Sees("일일 한정 0 / 2")) << "the bought-out card of the first tab is put away";
    Tap("가디언 소환권 5개");
    Tap("Buy");
    // One purchase of this article puts five tickets in the bag.
    WaitUntil([&] { return Held(kTicket) == 5; }, "the tickets");
    Tap("Tabs/4");
    EXPECT_TRUE(Sees("가디언 조각 20개")) << "the blue diamonds' tab";
    Tap("Tabs/5");
    EXPECT_TRUE(Sees("가디언 조각 100개"));
}

// A card that another player draws from a box is news to everyone: a notice line, and the guardian store's ticker.
TEST_F(GuardianScenario, ACardThatAnotherPlayerDrawsFromABoxIsNewsOnTheGuardianStoresTicker) {
    constexpr int kMainStore = 1;
    constexpr int kGuardianBox = 1102;
    constexpr int kBoxPrice = 300;
    Enter(0, {});
    Tap("Btn_Menu");
    Tap("Btn_guardian_store");
    WaitUntil([] { return static_cast<bool>(UIGuardianStore::instance); }, "the guardian store");
    // A player who exists on the server only. What it does reaches this client as news and not as
    // an answer to a request of its own.
    sandbox::Player& other = Server().AddScriptedPlayer("행운아");
    // The box is paid from the player's own red diamonds, so the exact price has to be there
    // before the purchase is handled.
    Server().Get<sandbox::Inventory>().Give(other, sandbox::kRedDiamond, kBoxPrice);
    // Hands the server a purchase as if that player had sent it. The fields carry no names, so
    // their order and widths have to match what the server reads.
    Server().Handle(
        other,
        sandbox::Packet(C2G_ITEM).Byte(IP_BUY_STORE).Int32(0).Int32(kMainStore).Byte(1).Int32(kGuardianBox).Int32(1));
    WaitUntil([] { return !ChatManager::instance->guardianStoreMsg.empty(); }, "the news of the card");

    const sandbox::Item* card = nullptr;
    for (const sandbox::Item& item : other.character.items) {
        // Division by 100 tells a guardian card of whatever kind: 12011, 12021 and 12062 all give
        // 120, while a piece, 13061, gives 130. Which card the box gives is left open.
        if (item.index / 100 == kGoatCard / 100) card = &item;
    }
    ASSERT_TRUE(card) << "the box gave a card";
    const std::string news = ChatManager::instance->guardianStoreMsg.back();
    EXPECT_EQ(ChatManager::instance->guardianStoreMsg.size(), 1u);
    EXPECT_TRUE(news.starts_with("행운아님이 ")) << news;
    // The news links the card by the index of the item that the player really received, so a text
    // about another card would fail.
    EXPECT_NE(news.find(Format("[url=itemIndex:{0}]", card->index)), std::string::npos) << news;
    EXPECT_TRUE(news.ends_with("[/url][-]를 획득했습니다.")) << "the particle follows the card's name: " << news;
    EXPECT_TRUE(Sees("행운아님이")) << "on the ticker";
}

// The sandbox's own sums for pieces, against requests that no popup would send: more pieces than the cap takes, and
// fewer than a grade-up costs. The popups are played by taps in the book's scenarios above.
TEST_F(GuardianScenario, PiecesRaiseAGuardianToTheCapWhereItIsGradedUp) {
    Enter(1, [](sandbox::Character& hero) {
        sandbox::AddGuardian(hero, kGoat);
        hero.items.push_back({.uid = 9411, .index = kPiece, .count = 9999, .slot = kFreeSlot});
        hero.items.push_back({.uid = 9412, .index = kPiece, .count = 9999, .slot = kFreeSlot + 1});
        hero.items.push_back({.uid = 9413, .index = kPiece, .count = 9999, .slot = kFreeSlot + 2});
    });
    // Changes the count on a copy, so that the request can name part of a stack while the client's
    // own record stays as it was. The uid has to be in the bag, since the record found is
    // dereferenced.
    const auto stack = [](int64_t uid, int count) {
        auto piece = MakeShared<ItemData>(*LocalPlayer()->itemList.Get(uid));
        piece->itemCount = count;
        return piece;
    };

    // 50 points complete the first level and 100 more the second; 30 are left inside the third.
    Network_Send::instance->C2G_Guardian_Lvelup_Packet(kGoat, 3, 30, {stack(9411, 180)});
    WaitUntil([] { return Guardian(kGoat)->level() == 3; }, "the level-up");
    EXPECT_EQ(Guardian(kGoat)->exp, 30);
    EXPECT_EQ(Held(kPiece), 3 * 9999 - 180);

    // Too many: only what the cap takes is spent.
    Network_Send::instance->C2G_Guardian_Lvelup_Packet(kGoat, 30, 0,
                                                       {stack(9411, 9819), stack(9412, 9999), stack(9413, 9999)});
    WaitUntil([] { return Guardian(kGoat)->level() == 30; }, "the cap");
    EXPECT_EQ(Guardian(kGoat)->exp, 0);
    EXPECT_EQ(Held(kPiece), 3 * 9999 - kToTheCap);

    // The first grade costs 20 pieces; 19 do not do.
    Network_Send::instance->C2G_Guardian_Gradeup_Packet(kGoat, {stack(9413, 19)});
    Step(10);
    EXPECT_FALSE(Guardian(kBetterGoat));
    Network_Send::instance->C2G_Guardian_Gradeup_Packet(kGoat, {stack(9413, 20)});
    WaitUntil([] { return static_cast<bool>(Guardian(kBetterGoat)); }, "the next guardian");
    EXPECT_EQ(Guardian(kBetterGoat)->level(), 1);
    EXPECT_EQ(Held(kPiece), 3 * 9999 - kToTheCap - 20);
    EXPECT_EQ(sandbox::GuardianLevel(ServerPlayer().character, kGoat), 30) << "the guardian graded up stays";
}

TEST_F(GuardianScenario, ASummonCostsATicketAndAGuardianWhoseTimeRanOutComesBackWithAutoSummon) {
    Enter(1, [](sandbox::Character& hero) {
        sandbox::AddGuardian(hero, kGoat);
        hero.items.push_back({.uid = 9421, .index = kTicket, .count = 2, .slot = kFreeSlot});
    });
    Network_Send::instance->C2G_Guardian_Summon(kGoat);
    WaitUntil([] { return LocalPlayer()->guardian_Index() == kGoat; }, "the summon");
    EXPECT_TRUE(LocalPlayer()->guardianObject) << "the guardian is in the world";
    EXPECT_EQ(Held(kTicket), 1);
    Network_Send::instance->C2G_Guardian_Summon(kGoat);
    Step(10);
    EXPECT_EQ(Held(kTicket), 1) << "the guardian out is not summoned again";

    // Set on the client alone, because it is the client that asks for the summon again when the
    // guardian's time has run out.
    LocalPlayer()->guardian_autoSummonCheck = true;
    LetTimePass(kOutSeconds);
    WaitUntil([&] { return Held(kTicket) == 0; }, "the summon asked for again");
    Step(10);
    EXPECT_EQ(LocalPlayer()->guardian_Index(), kGoat);
    // Client and server have to agree that the goat is out. A client that merely kept its old
    // guardian would pass the check above but not this one.
    EXPECT_EQ(ServerPlayer().character.standing.guardian, kGoat);

    // The second ticket went on the repeated summon, so auto-summon, though still on, cannot bring
    // the goat back this time.
    LetTimePass(kOutSeconds);
    WaitUntil([] { return LocalPlayer()->guardian_Index() == 0; }, "the guardian gone without a ticket");
    EXPECT_FALSE(LocalPlayer()->guardianObject);
}

}  // namespace
}  // namespace halcyra::test
