// The HUD's panels, feeds and modes, without a server.
#include <algorithm>
#include <limits>

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/item_data.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/system_text.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_follower.h"
#include "modes/quests/quest_task_base.h"
#include "net/features/chat_announcements.h"
#include "net/features/party_announcements.h"
#include "net/network_recv/world_announcements.h"
#include "support/screen_test.h"
#include "ui/hud/maps/map_points.h"
#include "ui/hud/maps/ui_message_box_chase.h"
#include "ui/hud/maps/ui_rader.h"
#include "ui/hud/maps/ui_world_boss.h"
#include "ui/hud/maps/ui_world_map_area.h"
#include "ui/hud/maps/ui_world_map_dropitem_list_item.h"
#include "ui/hud/maps/ui_world_map_point_item.h"
#include "ui/hud/panels/buff_text.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_drop_item.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_world_map.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/screens/progress/ui_quest.h"
#include "ui/screens/social/ui_party_hp_manager.h"
#include "ui/shell/ui_menu.h"
#include "ui/shell/ui_message_box_ingame.h"
#include "ui/shell/ui_message_box_non_btn.h"

namespace halcyra::test {
namespace {

// A party member of the local player, standing on a map at a place given in tenths of a unit.
Shared<PartyMember> MemberAt(int pid, std::string name, uint8_t map, int x, int y) {
    auto row = MakeShared<PartyMember>();
    row->Member_OID = row->Member_PID = pid;
    row->Member_Name = std::move(name);
    row->Member_MapID = map;
    row->Member_PosX = x;
    row->Member_PosY = y;
    return row;
}

class HudTest : public ScreenTest {
protected:
    HudTest() {
        hud = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"))->Get<UIGame>();
        Step();
    }

    std::string SpriteOf(std::string_view what) { return Find(what)->Get<Sprite>()->SpriteName(); }

    std::string ClockDigits() {
        std::string digits;
        for (const Ref<Sprite>& digit : Find("Digits")->GetAllInTree<Sprite>()) digits += digit->SpriteName().back();
        return digits;
    }

    // The banner of the toast that shows the text.
    Rect ToastRect(std::string_view text) {
        EXPECT_TRUE(Sees(text));
        return Find(text)->GetInParents<UIMessageBox_NonBtn>()->GetNode().Find("Popup")->Get<Widget>()->WorldRect();
    }

    // The local player's party with that many other members, as the party's answer leaves it; none is no party.
    void PartyOf(int others) {
        player->List_PartyMembers.clear();
        if (others > 0) player->List_PartyMembers.push_back(player->GetCreateMyInfo());
        for (int i = 0; i < others; ++i)
            player->List_PartyMembers.push_back(MemberAt(kFirstMember + i, "동료" + std::to_string(i), 0, 0, 0));
        PartyAnnouncements::MembersChanged();
        Step();
    }

    static constexpr int kFirstMember = 101;
    Ref<UIGame> hud;
};

TEST_F(HudTest, HitsShowAsTheirFlagsSayWhenTheyConcernThePlayer) {
    const Shared<ObjectData> monster = AddMonster(7);
    const Shared<ObjectData> stranger = AddPlayer(8)->objectData;
    const auto shown = [&](int damage, int flag, const Shared<ObjectData>& attacker) {
        hud->RemoveTextRoot(7);
        hud->AddTextRoot(*monster);
        hud->ShowDamage(
            {.target = 7, .damage = damage, .flag = flag, .attacker = attacker->nOID, .attackerData = attacker});
        const Ref<Label> label = hud->GetNode().Find("Numbers/7")->GetInTree<Label>();
        return label ? label->Text() : "nothing";
    };
    EXPECT_EQ(shown(1234, 0, player->objectData), "1,234");
    EXPECT_EQ(shown(0, 0, player->objectData), "Miss");
    EXPECT_EQ(shown(9, DF_DODGE, player->objectData), "Miss");
    EXPECT_EQ(shown(0, DF_CRITICAL, player->objectData), "0");
    EXPECT_EQ(shown(7, DF_DOUBLE_DMG, player->objectData), "3");
    EXPECT_EQ(shown(5, 0, stranger), "nothing");
    // The ring comes round to the items that went down with their anchors.
    for (int damage = 1; damage <= 100; ++damage)
        ASSERT_EQ(shown(damage, 0, player->objectData), std::to_string(damage));
}

// An anchor is kept over its body while it holds a number: also when the number came to it from another body's anchor,
// whose body moves on without it, and on the frame in which a number comes to an anchor that had stood empty.
TEST_F(HudTest, AnAnchorFollowsItsBodyWhileItHoldsANumber) {
    Spawn(R"(<Camera main="true" position="0 0 -10" flatHeight="8"/>)");
    const Shared<ObjectData> first = AddMonster(7);
    const Shared<ObjectData> second = AddMonster(8, {2, 0, 0});
    for (const auto& monster : {first, second}) hud->AddTextRoot(*monster);
    const auto anchorOf = [&](int oid) { return hud->GetNode().Find("Numbers/" + std::to_string(oid)); };
    // How far the anchor stands from the place over the body.
    const auto offBy = [&](const ObjectData& monster) {
        const Ref<Node> anchor = anchorOf(monster.nOID);
        const Vec3 head = monster.gameObject->Position() + anchor->Get<WorldFollower>()->worldOffset;
        return glm::distance(Vec2(anchor->Position()), *ProjectToLayout(*Camera::Main(), head));
    };
    constexpr float kClose = 0.01f;
    hud->AddText(7, 1, DAMAGETEXTTYPE::NORMAL, false);
    second->gameObject->SetPosition({-2, 1, 0});
    Step();
    EXPECT_LT(offBy(*first), kClose);

    // The ring comes round, and its numbers all go to the second body.
    for (int number = 0; number < 100; ++number) hud->AddText(8, number, DAMAGETEXTTYPE::NORMAL, false);
    second->gameObject->SetPosition({-1, 2, 0});
    first->gameObject->SetPosition({1, -1, 0});
    Step();
    EXPECT_LT(offBy(*second), kClose);
    hud->AddText(7, 1, DAMAGETEXTTYPE::NORMAL, false);
    EXPECT_LT(offBy(*first), kClose) << "at once, before the frame is painted";
}

// The anchors that hold numbers are the only ones that the numbers' moves aside look at: one leaves the list as its
// last number goes, as it is hidden with the others or destroyed with its body, and comes back as it shows again.
TEST_F(HudTest, OnlyTheShownAnchorsThatHoldNumbersAreListed) {
    for (const int oid : {9, 7, 8}) hud->AddTextRoot(*AddMonster(oid, {oid - 8.0f, 0, 0}));
    const auto holding = [] {
        std::vector<std::string> names;
        for (const Ref<DamageTextRootClass>& anchor : DamageTextRootClass::Holding())
            names.push_back(anchor->GetNode().Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(holding(), Names{});
    hud->AddText(9, 1, DAMAGETEXTTYPE::NORMAL, false);
    hud->AddText(7, 1, DAMAGETEXTTYPE::NORMAL, false);
    EXPECT_EQ(holding(), (Names{"7", "9"}));
    // The ring comes round, and its numbers all go to the third body.
    for (int number = 0; number < 100; ++number) hud->AddText(8, number, DAMAGETEXTTYPE::NORMAL, false);
    EXPECT_EQ(holding(), Names{"8"});
    const Ref<Node> anchors = hud->GetNode().Find("Numbers");
    anchors->SetActive(false);
    EXPECT_EQ(holding(), Names{});
    anchors->SetActive(true);
    EXPECT_EQ(holding(), Names{"8"});
    hud->RemoveTextRoot(8);
    EXPECT_EQ(holding(), Names{});
    Step();
}

// The numbers over a body that stands high on the screen would rise among the frames at the top: they hang below its
// head instead, over the body, and stay there as they rise, however many land together; a body lower down keeps them
// over its head, unless so many land together that their column would reach the frames.
TEST_F(HudTest, NumbersOverABodyHighOnTheScreenHangBelowItsHead) {
    Spawn(R"(<Camera main="true" position="0 0 -10" flatHeight="8"/>)");
    struct Case {
        int oid;
        float height;
        int hits;
        bool hangsBelow;
    };
    constexpr Case kCases[] = {{7, 1.6f, 3, true}, {8, -2, 3, false}, {9, -0.25f, 2, false}, {10, -0.25f, 5, true}};
    for (const Case& one : kCases) {
        hud->AddTextRoot(*AddMonster(one.oid, {0, one.height, 0}));
        for (int hit = 1; hit <= one.hits; ++hit) {
            hud->AddText(one.oid, hit * 100, DAMAGETEXTTYPE::NORMAL, false, "physical");
        }
    }
    constexpr float kTopFrames = 110;
    const float bandLine = Canvas::Area().max.y - kTopFrames;
    for (const double seconds : {0.05, 0.85}) {
        RunFor(seconds);
        for (const Case& one : kCases) {
            SCOPED_TRACE(fmt::format("body {} after {} s", one.oid, seconds));
            const Ref<Node> anchor = hud->GetNode().Find("Numbers/" + std::to_string(one.oid));
            const float head = anchor->Position().y;
            int shown = 0;
            for (const Ref<Label>& label : anchor->GetAllInTree<Label>()) {
                if (!label->GetNode().Active() || label->Text() == " ") continue;
                ++shown;
                const Rect place = label->WorldRect();
                EXPECT_LT(place.max.y, bandLine) << label->Text();
                if (one.hangsBelow) {
                    EXPECT_LT(place.max.y, head) << label->Text();
                } else {
                    EXPECT_GT(place.min.y, head) << label->Text();
                }
            }
            EXPECT_EQ(shown, one.hits);
        }
    }
}

// Hits that land together stack in their grid's rows without touching, and a miss that lands with them, or after
// them as they rise, stands over them, on the player and on others: the misses' grid starts where the hits' does. A
// miss stands over the head of the one who dodged, only jittered sideways.
TEST_F(HudTest, HitsThatLandTogetherStackApartAndMissesStandOverThem) {
    constexpr float kJitter = 15;
    const Shared<ObjectData> monster = AddMonster(7);
    for (const bool isPlayer : {true, false}) {
        for (const double missesLater : {0.0, 0.5}) {
            SCOPED_TRACE(fmt::format("{}, misses {} s later", isPlayer ? "on the player" : "on another", missesLater));
            hud->RemoveTextRoot(7);
            hud->AddTextRoot(*monster);
            hud->AddText(7, 326, DAMAGETEXTTYPE::NORMAL, isPlayer, "physical");
            hud->AddText(7, 12'208, DAMAGETEXTTYPE::CRITICAL, isPlayer, "physical");
            hud->AddText(7, 8'237, DAMAGETEXTTYPE::DOUBLE, isPlayer, "magic");
            RunFor(missesLater);
            for (int miss = 0; miss < 8; ++miss) hud->AddText(7, 0, DAMAGETEXTTYPE::MISS, isPlayer);
            RunFor(0.3);
            const Ref<Node> anchor = hud->GetNode().Find("Numbers/7");
            std::vector<Ref<Label>> hits;
            std::vector<Ref<Label>> misses;
            for (const Ref<Label>& label : anchor->GetAllInTree<Label>()) {
                if (!label->GetNode().Active() || label->Text() == " ") continue;
                (label->Text() == "Miss" ? misses : hits).push_back(label);
            }
            ASSERT_EQ(hits.size(), 3u);
            ASSERT_EQ(misses.size(), 8u);
            for (const Ref<Label>& miss : misses)
                EXPECT_LE(std::abs(miss->WorldRect().Center().x - anchor->Position().x), kJitter);
            for (const Ref<Label>& hit : hits) {
                for (const Ref<Label>& miss : misses)
                    EXPECT_FALSE(hit->WorldRect().Overlaps(miss->WorldRect())) << hit->Text();
                for (const Ref<Label>& other : hits) {
                    if (other != hit) EXPECT_FALSE(hit->WorldRect().Overlaps(other->WorldRect())) << hit->Text();
                }
            }
        }
    }
}

// The shown numbers under an anchor, each with the mark beside it when it has one.
std::vector<std::pair<std::string, Rect>> NumbersUnder(const Node& anchor) {
    std::vector<std::pair<std::string, Rect>> numbers;
    for (const Ref<Label>& label : anchor.GetAllInTree<Label>()) {
        if (!label->GetNode().Active() || label->Text() == " ") continue;
        Rect place = label->WorldRect();
        if (const Ref<Node> mark = label->GetNode().Find("Icon"); mark && mark->Active()) {
            place = place.Union(mark->Get<Widget>()->WorldRect());
        }
        numbers.emplace_back(label->Text(), place);
    }
    return numbers;
}

// Numbers of one body that come together, or while the earlier ones still show, never cover each other as they rise
// and fade: a potion's heal with a tick of regeneration, the ticks of a burn with the hits, the gains of mana.
TEST_F(HudTest, NumbersThatComeTogetherOverOneBodyDoNotCoverEachOther) {
    using enum DAMAGETEXTTYPE;
    Spawn(R"(<Camera main="true" position="0 0 -10" flatHeight="8"/>)");
    struct Number {
        DAMAGETEXTTYPE type;
        int value;
        double later = 0;  // after the number before it
    };
    struct Case {
        std::string_view name;
        bool isPlayer;
        std::vector<Number> numbers;
    };
    const Case kCases[] = {
        {"a heal with a tick", true, {{HEAL, 500}, {HEAL, 40}}},
        {"a tick after a heal", true, {{HEAL, 500}, {HEAL, 40, 0.3}, {HPABSORB, 120, 0.3}}},
        {"mana gains", true, {{MPABSORB, 60}, {MPABSORB, 35, 0.2}}},
        {"a hit with a burn's tick", false, {{CRITICAL, 2'489}, {DOT, 316}}},
        {"a burn's tick, then hits", false, {{DOT, 316}, {CRITICAL, 855, 0.4}, {NORMAL, 855, 0.1}}},
        {"hits and ticks", false, {{CRITICAL, 1'365}, {DOT, 366, 0.2}, {NORMAL, 1'037}, {MPMINUS, 40, 0.3}}},
        {"hits on the player with a tick", true, {{NORMAL, 537}, {DOT, 60, 0.25}, {CRITICAL, 1'210}}},
    };
    const Shared<ObjectData> monster = AddMonster(7, {0, -1, 0});
    for (const Case& one : kCases) {
        hud->RemoveTextRoot(7);
        hud->AddTextRoot(*monster);
        for (const Number& number : one.numbers) {
            RunFor(number.later);
            hud->AddText(7, number.value, number.type, one.isPlayer, "physical");
        }
        const Ref<Node> anchor = hud->GetNode().Find("Numbers/7");
        // Once the latest has popped up, as they rise, and as they fade.
        for (const double seconds : {0.15, 0.45, 0.75}) {
            RunFor(seconds - (seconds > 0.2 ? 0.3 : 0));
            const auto numbers = NumbersUnder(*anchor);
            for (size_t first = 0; first < numbers.size(); ++first) {
                for (size_t second = first + 1; second < numbers.size(); ++second) {
                    EXPECT_FALSE(numbers[first].second.Overlaps(numbers[second].second))
                        << one.name << ", " << seconds << " s after the last: " << numbers[first].first << " and "
                        << numbers[second].first;
                }
            }
        }
    }
}

// Numbers of two bodies that stand together, or one behind the other on the screen, land at one place: the later one
// moves aside, and once it has popped up neither covers the other as they rise and fade, whatever their kinds.
TEST_F(HudTest, NumbersOfTwoBodiesThatLandAtOnePlaceDoNotCoverEachOther) {
    using enum DAMAGETEXTTYPE;
    Spawn(R"(<Camera main="true" position="0 0 -10" flatHeight="8"/>)");
    struct Number {
        int oid;
        DAMAGETEXTTYPE type;
        int value;
        double later = 0;  // after the number before it
    };
    struct Case {
        std::string_view name;
        Vec3 second;  // where the second body stands; the first stands at (0, -1)
        std::vector<Number> numbers;
    };
    const Case kCases[] = {
        {"hits on both together", {0, -1, 0}, {{7, NORMAL, 114}, {8, NORMAL, 344}}},
        {"a critical on one under a hit on the other", {0.1f, -1, 0}, {{7, CRITICAL, 12'208}, {8, NORMAL, 365, 0.1}}},
        {"a miss on one over a hit on the other", {0, -1, 0}, {{7, NORMAL, 1'597}, {8, MISS, 0, 0.05}}},
        {"a heal of one into the hits over the other", {0.45f, -0.2f, 0}, {{8, DOT, 365}, {7, HEAL, 500, 0.1}}},
        {"hits over the lower one into the other's",
         {0, -0.7f, 0},
         {{8, NORMAL, 406}, {7, NORMAL, 715}, {7, CRITICAL, 1'132, 0.2}}},
    };
    const Shared<ObjectData> first = AddMonster(7, {0, -1, 0});
    const Shared<ObjectData> second = AddMonster(8);
    for (const Case& one : kCases) {
        SCOPED_TRACE(one.name);
        second->gameObject->SetPosition(one.second);
        for (const int oid : {7, 8}) {
            hud->RemoveTextRoot(oid);
            hud->AddTextRoot(oid == 7 ? *first : *second);
        }
        for (const Number& number : one.numbers) {
            RunFor(number.later);
            hud->AddText(number.oid, number.value, number.type, false, "physical");
        }
        const auto firsts = [&] { return NumbersUnder(*hud->GetNode().Find("Numbers/7")); };
        const auto seconds = [&] { return NumbersUnder(*hud->GetNode().Find("Numbers/8")); };
        size_t shown = 0;
        double passed = 0;
        // Once the latest has popped up, as they rise, and as they fade.
        for (const double after : {0.15, 0.45, 0.75}) {
            RunFor(after - std::exchange(passed, after));
            shown = std::max(shown, firsts().size() + seconds().size());
            for (const auto& [text, place] : firsts()) {
                for (const auto& [otherText, otherPlace] : seconds()) {
                    EXPECT_FALSE(place.Overlaps(otherPlace))
                        << after << " s after the last: " << text << " and " << otherText;
                }
            }
        }
        EXPECT_EQ(shown, one.numbers.size());
    }
}

// The numbers pass beneath the HUD: those over a boss under the target's frame are drawn before every part of it.
TEST_F(HudTest, NumbersPassBeneathTheTargetsFrame) {
    using enum DAMAGETEXTTYPE;
    Spawn(R"(<Camera main="true" position="0 0 -10" flatHeight="8"/>)");
    const Shared<ObjectData> boss = AddMonster(7);
    boss->isBossMonster = true;
    boss->charID = 106;
    boss->npcindex = 120;
    player->objectData->animator->SetTargetData(boss);
    boss->AddBuff(11601, 60, 1);
    Step(2);
    ASSERT_TRUE(Sees("BossPortrait"));
    std::vector<const Widget*> frameParts;
    for (const Ref<Sprite>& part : Find("Target")->GetAllInTree<Sprite>()) {
        if (!part->SpriteName().empty()) frameParts.push_back(&*part);
    }
    boss->gameObject->SetPosition({0, 2.9f, 0});
    hud->RemoveTextRoot(7);
    hud->AddTextRoot(*boss);
    for (const int hit : {2'489, 855, 855}) hud->AddText(7, hit, CRITICAL, false, "physical");
    hud->AddText(7, 316, DOT, false);
    hud->AddText(7, 500, HEAL, false);
    RunFor(0.1);
    std::optional<size_t> lastNumber;
    size_t firstFramePart = std::numeric_limits<size_t>::max();
    const std::vector<PaintItem> painted = Interface::instance->PaintList();
    for (size_t index = 0; index < painted.size(); ++index) {
        const Widget* widget = painted[index].widget;
        if (!widget) continue;
        if (widget->GetNode().GetInParents<UIDamageTextItem>()) lastNumber = index;
        if (std::ranges::find(frameParts, widget) != frameParts.end()) firstFramePart = std::min(firstFramePart, index);
    }
    ASSERT_TRUE(lastNumber);
    EXPECT_LT(*lastNumber, firstFramePart);
}

// A monster's kinds stand under its row of buffs, and in the row's place while it has none, never apart from the frame.
// They start at the frame's left end with the buffs, away from the HUD's timers at its right.
TEST_F(HudTest, TheTargetsKindsStandUnderItsBuffsOrInTheirPlace) {
    constexpr int kWorldBoss = 120;  // of more than one kind
    const Shared<ObjectData> monster = AddMonster(7);
    monster->npcindex = kWorldBoss;
    player->objectData->animator->SetTargetData(monster);
    Step();
    const auto rectOf = [&](std::string_view what) { return Find(what)->Get<Widget>()->WorldRect(); };
    const Rect frame = rectOf("Normal");
    const Rect bare = rectOf("Types");
    ASSERT_TRUE(Sees("m_att_type"));
    EXPECT_LT(frame.min.y - bare.max.y, 12) << "in the place of the buffs, just under the frame";
    EXPECT_LE(bare.max.y, frame.min.y);
    const auto leftOfShown = [&](std::string_view row) {
        float left = std::numeric_limits<float>::max();
        for (Node* icon : Find(row)->Children()) {
            if (icon->ActiveSelf()) left = std::min(left, icon->Get<Widget>()->WorldRect().min.x);
        }
        return left;
    };
    EXPECT_LT(leftOfShown("Types") - frame.min.x, 12) << "at the frame's left end";

    monster->AddBuff(11601, 60, 1);
    Step(2);
    const Rect buffs = rectOf("Buffs");
    const Rect below = rectOf("Types");
    EXPECT_LT(below.max.y, bare.max.y);
    EXPECT_LE(below.max.y, buffs.max.y - 28) << "under the row of buffs";
    EXPECT_EQ(leftOfShown("Types"), leftOfShown("Buffs")) << "in one column with the buffs";
}

// A boss's frame is wider than a monster's, and its portrait keeps clear of the player-killing buttons beside it.
TEST_F(HudTest, ABossFramesPortraitKeepsClearOfTheButtonsAtItsLeft) {
    constexpr float kLeastGap = 8;
    const Shared<ObjectData> boss = AddMonster(7);
    boss->isBossMonster = true;
    boss->charID = 106;
    player->objectData->animator->SetTargetData(boss);
    Step();
    ASSERT_TRUE(Sees("BossPortrait"));
    ASSERT_TRUE(Sees("Btn_Pk"));
    const Rect portrait = Find("BossPortrait")->Get<Widget>()->WorldRect();
    EXPECT_GE(portrait.min.x - Find("Pk")->Get<Widget>()->WorldRect().max.x, kLeastGap);
    EXPECT_LE(portrait.min.x, Find("Boss")->Get<Widget>()->WorldRect().min.x) << "at the frame's left end";
}

// The stick's ring stands in the room between the party panel's last row and the experience gauge, clear of both.
TEST_F(HudTest, TheSticksRingStandsClearOfThePartyPanelAndTheExperienceGauge) {
    constexpr float kLeastGap = 8;
    ASSERT_TRUE(Sees("PartyPanel"));
    const Rect ring = Find("Stick/frame")->Get<Widget>()->WorldRect();
    EXPECT_GE(Find("PartyPanel")->Get<Widget>()->WorldRect().min.y - ring.max.y, kLeastGap);
    EXPECT_GE(ring.min.y - Find("Exp")->Get<Widget>()->WorldRect().max.y, kLeastGap);
}

// The party's health panel stands in the place of the quest tracker and the party's bars, its drawn frame (inside the
// window art's rim, where only its shadow falls) just over the tracker's top and clear of the fold button above it.
// As tall as the rows in use, it would leave them showing cut beneath it: they hide while it is open, however it
// closes.
TEST_F(HudTest, ThePartysHealthPanelStandsInThePlaceOfTheQuestsAndTheBars) {
    constexpr float kRim = 10;
    PartyOf(2);
    ASSERT_TRUE(UIQuest::instance);
    const Node& quests = UIQuest::instance->QuestList->GetNode();
    const Ref<Node> bars = Find("PartyPanel")->FindInTree("Slots");
    ASSERT_TRUE(bars);
    const auto shown = [&] { return std::pair(quests.Active(), bars->Active()); };
    const std::pair both(true, true);
    ASSERT_EQ(shown(), both);
    Tap("Details");
    Step();
    ASSERT_TRUE(UIPartyHPManager::instance && UIPartyHPManager::instance->Shown());
    EXPECT_EQ(shown(), std::pair(false, false));
    const Rect frame = UIPartyHPManager::instance->Get<Widget>()->WorldRect().Inset({kRim, kRim, kRim, kRim});
    EXPECT_GE(frame.max.y, Find("QuestTracker")->Get<Widget>()->WorldRect().max.y) << "over the tracker's top";
    EXPECT_FALSE(frame.Overlaps(Find("Btn_Side")->Get<Widget>()->WorldRect()));
    EXPECT_FALSE(frame.Overlaps(Find("Details")->Get<Widget>()->WorldRect()));
    Tap("Details");
    Step();
    EXPECT_EQ(shown(), both) << "closed by its button";
    Tap("Details");
    Step();
    Back();
    Step();
    ASSERT_FALSE(UIPartyHPManager::instance->Shown());
    EXPECT_EQ(shown(), both) << "closed by Back";
}

// The window art draws a thin line 15 in from its edges and an ornament in each corner that reaches 22 in: the
// panel's head, its button and its rows stand a little inside the line, in one column, and touch no ornament. The
// frame is as tall as its head and the rows in use, with as much room below the last as above the head, from a top
// that stays put: as it opens, and as the party's answers change the members while it is open.
TEST_F(HudTest, ThePartysHealthPanelKeepsItsPartsInsideAFrameAsTallAsItsRows) {
    constexpr float kInnerLine = 15;
    constexpr float kClearOfLine = 4;
    constexpr float kOrnament = 22;
    PartyOf(3);
    Tap("Details");
    Step();
    ASSERT_TRUE(UIPartyHPManager::instance && UIPartyHPManager::instance->Shown());
    UIPartyHPManager& manager = *UIPartyHPManager::instance;
    Node& panel = manager.GetNode();
    const float top = panel.Get<Widget>()->WorldRect().max.y;
    for (const int others : {3, 1, 0, 4}) {
        SCOPED_TRACE(others);
        PartyOf(others);
        const Rect edge = panel.Get<Widget>()->WorldRect();
        EXPECT_EQ(edge.max.y, top);
        constexpr float kInside = kInnerLine + kClearOfLine;
        const Rect inside = edge.Inset({kInside, kInside, kInside, kInside});
        const Vec2 reach(kOrnament, kOrnament);
        const Rect corners[] = {
            {edge.min, edge.min + reach},
            {edge.max - reach, edge.max},
            {Vec2(edge.min.x, edge.max.y - kOrnament), Vec2(edge.min.x + kOrnament, edge.max.y)},
            {Vec2(edge.max.x - kOrnament, edge.min.y), Vec2(edge.max.x, edge.min.y + kOrnament)},
        };
        std::vector<Ref<Node>> parts = {panel.Find("Head"), panel.Find("Head/Window")};
        for (const Ref<UIPartyHPItem>& row : manager.hpitemList) {
            if (row->GetNode().Active()) parts.push_back(&row->GetNode());
        }
        ASSERT_EQ(parts.size(), 2u + others);
        EXPECT_EQ(manager.DragPanel->Active(), others > 0);
        for (const Ref<Node>& part : parts) {
            ASSERT_TRUE(part);
            const Rect area = part->Get<Widget>()->WorldRect();
            EXPECT_TRUE(area.Intersection(inside) == area) << part->Name() << " inside the frame's line";
            for (const Rect& corner : corners)
                EXPECT_FALSE(area.Overlaps(corner)) << part->Name() << " clear of the corners";
        }
        const Rect head = parts[0]->Get<Widget>()->WorldRect();
        const Rect last = (others > 0 ? parts.back() : parts[0])->Get<Widget>()->WorldRect();
        EXPECT_EQ(last.min.y - edge.min.y, edge.max.y - head.max.y) << "as much room below the last as above the head";
        if (others == 0) continue;
        const Rect rows = manager.DragPanel->Get<Widget>()->WorldRect();
        EXPECT_EQ(head.min.x, rows.min.x) << "the title over the rows' left edge";
        EXPECT_EQ(head.max.x, rows.max.x) << "the button over the rows' right edge";
    }
}

// The target's health is written in plain digits, on an ordinary target's panel as on a boss's gauge.
TEST_F(HudTest, TheTargetsHealthIsWrittenInPlainDigitsInBothViews) {
    const Shared<ObjectData> monster = AddMonster(7);
    monster->status.base.max_hp = 8237;
    monster->status.cur_hp = 6384;
    player->objectData->animator->SetTargetData(monster);
    Step();
    EXPECT_TRUE(Sees("6384 / 8237"));
    EXPECT_FALSE(Sees("6,384 / 8,237"));
    monster->isBossMonster = true;
    monster->charID = 106;
    Step();
    EXPECT_TRUE(Sees("6384 / 8237"));
}

TEST_F(HudTest, ABossGaugeCountsItsBars) {
    const Shared<ObjectData> boss = AddMonster(7);
    boss->isBossMonster = true;
    boss->charID = 106;
    const int bar = GetTable<XML_Npc_Table>()->Find(106)->hp_bar;
    player->objectData->animator->SetTargetData(boss);

    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "x0", "bar_red", "enemy_hp_BG"}, {2, "x2", "bar_green", "bar_gold"}, {5, "x5", "bar_red", "bar_purple"}};
    for (const auto& [bars, count, front, back] : cases) {
        boss->status.cur_hp = bars * bar + bar / 2;
        Step();
        EXPECT_TRUE(Sees(count));
        EXPECT_EQ(SpriteOf("Front"), front);
        EXPECT_EQ(SpriteOf("Back"), back);
        EXPECT_FLOAT_EQ(Find("Front")->Get<Sprite>()->FillAmount(), 0.5f);
    }

    boss->charID = 99999;
    boss->status.base.max_hp = 0;
    Step();
    EXPECT_EQ(SpriteOf("Front"), "enemy_hp");
    EXPECT_EQ(Find("Front")->Get<Sprite>()->FillAmount(), 0);
}

TEST_F(HudTest, SystemNoticesGoFirstAndBossesWait) {
    UIIngameMsg& feed = *UIIngameMsg::instance;
    // A boss that the table lacks is not announced.
    feed.AddSystemMsg(999999);
    Step();
    EXPECT_FALSE(Sees("Messages/Boss"));
    feed.AddSystemMsg("밀려나는 소식", false);
    feed.AddSystemMsg(106);
    feed.AddSystemMsg("첫 공지", true);
    feed.AddSystemMsg("둘째 공지", true);
    const auto strip = [&] { return Sees("Strip") ? Find("Strip")->GetInTree<Label>()->Text() : ""; };
    EXPECT_EQ(strip(), "첫 공지");
    Wait(10.1);
    EXPECT_EQ(strip(), "둘째 공지");
    Wait(10);
    EXPECT_EQ(SpriteOf("Messages/Boss"), "Portrait_Chimera");
    Wait(3);
    EXPECT_FALSE(Sees("Messages/Boss"));
    EXPECT_EQ(strip(), "");
}

// The walk's distance and the notice strip show together while a notice is up: each reads whole.
TEST_F(HudTest, TheWalksDistanceStandsClearOfTheNoticeStrip) {
    UIIngameMsg::instance->AddSystemMsg("그림자 상인이 상점을 열었습니다. 5분 동안 귀한 물건을 팝니다.", true);
    hud->AutoMoveDesc->SetText("자동 이동 중 6.61m");
    // The caption shows on its band during a walk; the band is the taller of the two.
    const Ref<Node> band = hud->AutoMoveDesc->GetNode().Parent();
    band->SetActive(true);
    Step();
    ASSERT_TRUE(Sees("Strip"));
    const Rect strip = Find("Strip")->Get<Widget>()->WorldRect();
    const Vec2 middle = hud->AutoMoveDesc->WorldRect().Center();
    const Vec2 half = hud->AutoMoveDesc->TextSize() / 2.0f;
    const Rect text{middle - half, middle + half};
    const Rect shade = band->Get<Widget>()->WorldRect();
    for (const Rect& walk : {text, shade}) EXPECT_GE(std::max(walk.min.y - strip.max.y, strip.min.y - walk.max.y), 8);
}

// The menu's window would cut the strip's right end: the strip gives way while the menu is open, whether the notice
// came first or after, and its notice's time runs on meanwhile.
TEST_F(HudTest, TheNoticeStripGivesWayToTheOpenMenu) {
    const auto strip = [&] { return Sees("Strip") ? Find("Strip")->GetInTree<Label>()->Text() : ""; };
    UIIngameMsg::instance->AddSystemMsg("그림자 상인이 상점을 열었습니다. 5분 동안 귀한 물건을 팝니다.", true);
    Step();
    const Rect home = Find("Strip")->Get<Widget>()->WorldRect();
    ASSERT_TRUE(menu->OpenMenu(UI_TYPE::MENU));
    Wait(0.5);
    ASSERT_TRUE(home.Overlaps(UIMenu::instance->GetNode().FindInTree("Menu")->Get<Widget>()->WorldRect()));
    EXPECT_EQ(strip(), "");
    menu->Close_Window();
    Step();
    EXPECT_EQ(strip(), "그림자 상인이 상점을 열었습니다. 5분 동안 귀한 물건을 팝니다.");
    // Its ten seconds ran on behind the menu: it ends within ten seconds of the notice, not of the close.
    Wait(9.6);
    EXPECT_EQ(strip(), "");

    ASSERT_TRUE(menu->OpenMenu(UI_TYPE::MENU));
    Step();
    UIIngameMsg::instance->AddSystemMsg("둘째 공지", true);
    Step();
    EXPECT_EQ(strip(), "");
    menu->Close_Window();
    Step();
    EXPECT_EQ(strip(), "둘째 공지");
}

TEST_F(HudTest, AClockOutlastsBlindnessAndAHiddenHudAndStopsAtZero) {
    const auto raid = MakeShared<GuildRaidData>();
    raid->expired_time = game->GetServerDateTime().AddHours(25).AddSeconds(185.5);
    player->guild_raidDataList.push_back(raid);
    UITimeCounter::instance->StartGuildRaidCount();
    EXPECT_EQ(ClockDigits(), "010305");

    hud->OpenBlindUI();
    hud->CloseBlindUI();
    hud->SetActive(false);
    hud->SetActive(true);
    Wait(1);
    EXPECT_EQ(ClockDigits(), "010304");
    Tap("Clock/Btn_Exit");
    WaitFor("길드레이드에서 나가시겠습니까?", 1);

    game->TimeGap += 26 * 3600;
    Step();
    EXPECT_EQ(ClockDigits(), "000000");
    hud->SingleDungeonEnd();
    EXPECT_FALSE(Sees("Digits"));
}

// A raid's call stands over the hero, under a raid's clock; the guild raid's clock hangs lower, under its title, and
// the call goes above it there rather than onto the clock.
TEST_F(HudTest, ARaidsCallStandsClearOfTheModeClock) {
    const auto call = [&] {
        ChatAnnouncements::GuildRaidBossLine("망령 군주가 제단에서 깨어났습니다!");
        Step();
        const Ref<Node> shown = UIMessageBox_ingame::goUIPopWnd;
        EXPECT_TRUE(shown);
        return shown ? shown->Get<Widget>()->WorldRect() : Rect{};
    };
    const auto clock = [&] { return UITimeCounter::instance->Get<Widget>()->WorldRect(); };
    const Rect home = call();

    UITimeCounter::instance->StartRaidCount(600, 1);
    Rect shown = call();
    EXPECT_EQ(shown, home);
    EXPECT_LT(shown.max.y, clock().min.y);

    const auto raid = MakeShared<GuildRaidData>();
    raid->expired_time = game->GetServerDateTime().AddHours(1);
    player->guild_raidDataList.push_back(raid);
    UITimeCounter::instance->StartGuildRaidCount();
    shown = call();
    EXPECT_GT(shown.min.y, clock().max.y);
    EXPECT_FLOAT_EQ(shown.Center().x, home.Center().x);

    UITimeCounter::instance->CloseCount();
    EXPECT_EQ(call(), home);
}

// A tower's count to its next wave reads under the clock that names the floor, not as a stray box at the side.
TEST_F(HudTest, ATowersWaveCountStandsUnderTheModeClock) {
    UITimeCounter::instance->StartRaidCount(600, 1);
    UIGame::instance->dungeonInfoUI->SetActive(true);
    UIGame::instance->dungeonInfoText->SetText("Next Wave");
    Step();
    const Rect clock = UITimeCounter::instance->Get<Widget>()->WorldRect();
    const Rect count = UIGame::instance->dungeonInfoUI->Get<Widget>()->WorldRect();
    EXPECT_LT(count.max.y, clock.min.y);
    EXPECT_GT(count.max.y, clock.min.y - 20);
    EXPECT_NEAR(count.Center().x, clock.Center().x, 1);
    EXPECT_LE(UIGame::instance->dungeonInfoText->TextSize().x, count.Size().x);
}

TEST_F(HudTest, TheMapsTitleKeepsClearOfTheModeClockTheRaidMarkAndTheTarget) {
    const auto rectOf = [&](std::string_view what) {
        EXPECT_TRUE(Sees(what)) << what;
        return Find(what)->Get<Widget>()->WorldRect();
    };
    const Shared<ObjectData> boss = AddMonster(7);
    boss->isBossMonster = true;
    boss->charID = 106;
    // A time dungeon's clock stands lower than a raid's, and the time dungeon's mark shows at the top right.
    const auto arrive = [&](bool withTarget, std::optional<bool> inTimeDungeon) {
        player->objectData->animator->SetTargetData(withTarget ? boss : nullptr);
        hud->SingleDungeonEnd();
        hud->LoadMapLabel(GetTable<XML_Map_Table>()->Find(1));
        if (inTimeDungeon == true) {
            UITimeCounter::instance->StartTimeDungeon(0);
            player->curWorldBossState = 10;
            hud->OpenWorldBossUI();
        }
        if (inTimeDungeon == false) UITimeCounter::instance->StartRaidCount(600, 1);
        Step();
        return rectOf("MapTitle");
    };

    const Rect home = arrive(false, std::nullopt);
    // On a field its own place is clear of the timers under the event buttons.
    hud->SetShadowStoreBtn(true);
    Step();
    for (const char* button : {"Btn_ShadowStore", "Btn_WorldBoss"}) {
        const Ref<Label> timer = hud->GetNode().FindInTree(button)->GetInTree<Label>(Node::Search::All);
        timer->SetText("[ 59 : 45 ]");
        EXPECT_FALSE(home.Overlaps(timer->WorldRect()));
    }
    const std::pair<bool, bool> cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    for (const auto& [withTarget, inTimeDungeon] : cases) {
        const Rect title = arrive(withTarget, inTimeDungeon);
        // Two dark bands at the top centre: floor shows between them.
        const Rect clock = rectOf("Clock");
        EXPECT_GE(std::max(title.min.y - clock.max.y, clock.min.y - title.max.y), 12) << withTarget << inTimeDungeon;
        if (withTarget) EXPECT_FALSE(title.Overlaps(rectOf("Boss"))) << inTimeDungeon;
        if (inTimeDungeon) EXPECT_FALSE(title.Overlaps(hud->worldBossUI->Get<Widget>()->WorldRect())) << withTarget;
        EXPECT_FLOAT_EQ(title.Center().x, home.Center().x);
    }
    EXPECT_EQ(arrive(true, std::nullopt), home);

    // A raid matching's mark stands at the top centre in the town, where the title's own place is.
    hud->Raid_button->StartSearching(1);
    Step(30);
    const Rect mark = rectOf("RaidSearch");
    ASSERT_TRUE(home.Overlaps(mark));
    const Rect title = arrive(false, std::nullopt);
    EXPECT_GE(std::max(title.min.y - mark.max.y, mark.min.y - title.max.y), 12);
    EXPECT_FLOAT_EQ(title.Center().x, home.Center().x);
}

// A refusal on arrival, as a menu tapped before the level that it asks, and the map's title both stand at the top
// centre: the toast stands below the title, whichever of the two came first, also over the menu, which opens in the
// HUD. A screen over the HUD covers the title, and the toast keeps its place there, as it does without a title.
TEST_F(HudTest, AToastStandsBelowTheMapsTitleWhileItShows) {
    const char* text = "40레벨부터 이용할 수 있습니다.";
    const auto toastRect = [&] { return ToastRect(text); };
    UIMessageBox_NonBtn::Open(text, 1.5f);
    Step();
    const Rect home = toastRect();
    Wait(2);
    struct Case {
        bool titleFirst;
        UI_TYPE screen;
        bool below;
    };
    const Case cases[] = {
        {true, UI_TYPE::MAIN, true},
        {false, UI_TYPE::MAIN, true},
        {true, UI_TYPE::MENU, true},
        {true, UI_TYPE::CHAT, false},
    };
    for (const auto& [titleFirst, screen, below] : cases) {
        if (screen != UI_TYPE::MAIN) ASSERT_TRUE(menu->OpenMenu(screen));
        if (titleFirst) hud->LoadMapLabel(GetTable<XML_Map_Table>()->Find(1));
        UIMessageBox_NonBtn::Open(text, 1.5f);
        Step();
        if (!titleFirst) hud->LoadMapLabel(GetTable<XML_Map_Table>()->Find(1));
        Step(2);
        const Rect title = hud->mapLoadSpr->WorldRect();
        ASSERT_TRUE(home.Overlaps(title));
        const Rect toast = toastRect();
        if (below) EXPECT_LT(toast.max.y, title.min.y) << titleFirst << EnumName(screen);
        if (!below) EXPECT_EQ(toast, home) << EnumName(screen);
        // Over the menu it also stands beside the menu's window, which the next test looks at.
        if (screen != UI_TYPE::MENU)
            EXPECT_FLOAT_EQ(toast.Center().x, home.Center().x) << titleFirst << EnumName(screen);
        Wait(2);
        hud->Endmapinfo();
        menu->Close_Window();
    }
    UIMessageBox_NonBtn::Open(text, 1.5f);
    Step();
    EXPECT_EQ(toastRect(), home);
}

// The menu opens at the side of the world, and a refusal of one of its entries would lie over the entries of its near
// column: the toast stands in the world beside the menu's window, whether the menu was open first or opens under it,
// and back at its place once the menu is closed.
TEST_F(HudTest, AToastOverTheOpenMenuStandsInTheWorldBesideIt) {
    const char* text = "15레벨부터 이용할 수 있습니다.";
    const auto toastRect = [&] { return ToastRect(text); };
    UIMessageBox_NonBtn::Open(text, 1.5f);
    Step();
    const Rect home = toastRect();
    Wait(2);
    const Rect screen = menu->Get<Widget>()->WorldRect();
    for (const bool menuFirst : {true, false}) {
        if (menuFirst) ASSERT_TRUE(menu->OpenMenu(UI_TYPE::MENU));
        UIMessageBox_NonBtn::Open(text, 1.5f);
        Step();
        if (!menuFirst) ASSERT_TRUE(menu->OpenMenu(UI_TYPE::MENU));
        Wait(0.5);
        const Rect window = UIMenu::instance->GetNode().FindInTree("Menu")->Get<Widget>()->WorldRect();
        ASSERT_TRUE(home.Overlaps(window));
        const Rect toast = toastRect();
        EXPECT_FALSE(toast.Overlaps(window)) << menuFirst;
        EXPECT_TRUE(screen.Intersection(toast) == toast) << menuFirst;
        EXPECT_FLOAT_EQ(toast.min.y, home.min.y) << menuFirst;
        Wait(2);
        menu->Close_Window();
    }
    UIMessageBox_NonBtn::Open(text, 1.5f);
    Step();
    EXPECT_EQ(toastRect(), home);
}

// On arrival in a time dungeon the map's title and the mode clock show together: the title names the place and the
// clock the dungeon, so that the two do not read one name twice.
TEST_F(HudTest, ATimeDungeonsTitleNamesItsPlaceApartFromTheClocksDungeon) {
    int timeDungeons = 0;
    for (const XML_Map& map : GetTable<XML_Map_Table>()->smap) {
        if (map.world_boss < 10 || map.world_boss > 13) continue;
        ++timeDungeons;
        hud->LoadMapLabel(&map);
        UITimeCounter::instance->StartTimeDungeon(map.world_boss - 10);
        Step();
        const std::string title = Find("MapTitle")->GetInTree<Label>()->PlainText();
        const std::string clock = UITimeCounter::instance->dungeonNameLabel->PlainText();
        EXPECT_FALSE(title.empty() || clock.empty()) << map.index;
        EXPECT_NE(title, clock) << map.index;
        hud->SingleDungeonEnd();
    }
    EXPECT_EQ(timeDungeons, 4);
}

TEST_F(HudTest, TheModesMarkNamesATimeDungeonApartFromAWorldBoss) {
    const std::pair<int, const char*> cases[] = {
        {1, "월드 보스"}, {10, "타임던전"}, {12, "타임던전"}, {13, "타임던전"}};
    for (const auto& [state, mark] : cases) {
        player->curWorldBossState = state;
        hud->OpenWorldBossUI();
        Step();
        EXPECT_TRUE(Sees(mark)) << state;
        hud->CloseWorldBossUI();
    }
}

// The last time dungeon is entered alone: its map hides the party panel, as the dungeons played alone do, and keeps
// the side arrow; the other time dungeons and the world bosses' maps keep both, and leaving gives the panel back.
TEST_F(HudTest, TheLastTimeDungeonHidesOnlyThePartyPanelAtTheSide) {
    for (const int state : {1, 10, 12, 13}) {
        player->curWorldBossState = state;
        hud->OpenWorldBossUI();
        Step();
        EXPECT_TRUE(Sees("Btn_Side")) << state;
        EXPECT_EQ(Sees("파티원 초대"), state != 13) << state;
        hud->CloseWorldBossUI();
        Step();
        EXPECT_TRUE(Sees("파티원 초대")) << "after " << state;
    }
}

// The world boss's panel stays on its map only: a party raid, a guild raid or a quest entered from there drops it.
TEST_F(HudTest, TheWorldBossPanelIsLeftBehindOnTheWayIntoAnInstance) {
    player->curWorldBossState = 1;
    for (const char* kind : {"mst_raid_dungeon", "mst_guild_raid_dungeon", "mst_quest"}) {
        TXGameTable::XML_Map boss;
        boss.world_boss = 1;
        WorldAnnouncements::HudFitsMap(boss, true);
        Step();
        ASSERT_TRUE(Sees("월드 보스"));
        TXGameTable::XML_Map instance;
        instance.type = "instance";
        instance.map_sub_type = kind;
        WorldAnnouncements::HudFitsMap(instance, true);
        Step();
        EXPECT_FALSE(Sees("월드 보스")) << kind;
        EXPECT_FALSE(hud->worldBossUI->ActiveSelf()) << kind;
    }
}

TEST_F(HudTest, TheHourlyClocksRunOnTheServersTime) {
    game->gameData.world_boss1_start = 20;
    game->gameData.world_boss1_end = 21;
    hud->SetShadowStoreBtn(true);
    const auto setTime = [&](int hour, int minute, int second) {
        game->TimeGap += (DateTime(2030, 1, 1, hour, minute, second) - game->GetServerDateTime()).TotalSeconds();
        Step();
    };
    setTime(20, 4, 59);
    EXPECT_TRUE(Sees("[00 : 01]"));
    setTime(20, 30, 0);
    EXPECT_TRUE(Sees("[ 30 : 00 ]"));
    EXPECT_TRUE(Sees("[00 : 00]"));
    setTime(21, 0, 0);
    EXPECT_FALSE(Sees("Btn_WorldBoss"));
}

TEST_F(HudTest, TheMenuIsMarkedWhileAnyScreenHasNews) {
    hud->GuardianCollectionNewLoad();
    const auto& collection = GetTable<XML_GameData_Table>()->GuardianCollections().at(0);
    for (const int guardian : collection.guardian_index) player->GuardianList.Set(guardian, {});
    hud->GuardianCollectionNewCheck();
    hud->GuardianCollectionNewCheck();
    EXPECT_EQ(std::ranges::count(hud->CollectionResultList, collection.index), 1);

    player->objectData->status.level = 50;
    hud->SkillCheck(false);
    hud->UIMenuNewInfo(UI_TYPE::GURDIANBOOK, false, false);
    EXPECT_TRUE(Sees("Btn_Menu/new"));
    player->objectData->status.level = 0;
    hud->SkillCheck(false);
    EXPECT_FALSE(Sees("Btn_Menu/new"));
}

TEST_F(HudTest, ABuffIsDescribedByItsSkillAndItsTimeLeft) {
    const XML_Buff& oath = *GetTable<XML_Buff_Table>()->Find(151);
    const std::string text = DescribeBuff(oath, 1, true);
    EXPECT_TRUE(text.starts_with("Lv.1\n") && text.ends_with("%\n")) << text;
    EXPECT_EQ(DescribeBuff(oath, 99, true), "");

    EXPECT_EQ(RemainingTimeText(90061), "남은시간: 1일 1시 1분 1초");
    EXPECT_EQ(RemainingTimeText(3600), "남은시간: 1시 0초");
    EXPECT_EQ(RemainingTimeText(-1), "남은시간: 0초");
}

TEST_F(HudTest, TheWorldBossScreenFollowsTheHourAndClosesWithoutFourEntrances) {
    game->gameData.world_boss1_start = 12;
    game->gameData.world_boss1_end = 14;
    game->gameData.world_boss2_end = 18;
    const auto setTime = [&](int hour, int minute) {
        game->TimeGap += (DateTime(2030, 1, 1, hour, minute, 0) - game->GetServerDateTime()).TotalSeconds();
        Step();
    };
    setTime(11, 59);
    menu->OpenMenu(UI_TYPE::UIWORLDBOSS);
    Step();
    const Ref<UIWorldBoss> screen = Scenes::FindComponent<UIWorldBoss>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->step, 1);
    EXPECT_EQ(screen->mapinfo.front()->world_boss_min_level, 50);
    EXPECT_TRUE(Sees("LV 30 ~ 49 입장"));
    EXPECT_TRUE(Sees("화룡 카르낙"));
    EXPECT_TRUE(Sees("전갈 여왕의 협곡")) << "each entrance names its map";
    EXPECT_TRUE(Sees("입장 시간 12:00 ~ 14:00"));
    // The locks follow the player's level while the screen is open.
    LocalObject()->status.level = 30;
    Step();
    EXPECT_TRUE(Sees("Lock1"));
    EXPECT_TRUE(Sees("Lock2"));
    EXPECT_FALSE(Sees("Lock3"));
    EXPECT_TRUE(Sees("Lock4"));
    Tap("Btn_Enter3");
    WaitFor(CommonUtil::GetSystemStr(20215), 1);
    // A locked entrance's button looks off, yet a tap on it still tells why it cannot be entered.
    EXPECT_TRUE(Find("Btn_Enter1")->Get<Widget>()->IsGrey());
    EXPECT_FALSE(Find("Btn_Enter3")->Get<Widget>()->IsGrey());
    game->gameData.world_boss1_start = 11;
    Tap("Btn_Enter1");
    WaitFor(CommonUtil::GetSystemStr(20216), 5);

    // The next period has no maps of its own.
    setTime(14, 0);
    Step(2);
    EXPECT_FALSE(Scenes::FindComponent<UIWorldBoss>());
    EXPECT_FALSE(Sees("화룡 카르낙"));
    menu->OpenMenu(UI_TYPE::UIWORLDBOSS);
    Step(2);
    EXPECT_FALSE(Scenes::FindComponent<UIWorldBoss>());
}

// Each entrance shows the boss that its own map names, in entrance order; the big picture is the first entrance's.
TEST_F(HudTest, EachWorldBossEntranceShowsItsOwnMapsBoss) {
    UseTable<TXGameTable::XML_Map_Table>(R"(
        <smap index="31" name="둥지" world_boss="1" world_boss_min_level="50" world_boss_monster="901"/>
        <smap index="34" name="입구" world_boss="1" world_boss_max_level="9" world_boss_monster="904"/>
        <smap index="32" name="협곡" world_boss="1" world_boss_min_level="30" world_boss_max_level="49" world_boss_monster="902"/>
        <smap index="33" name="골짜기" world_boss="1" world_boss_min_level="10" world_boss_max_level="29" world_boss_monster="903"/>)");
    UseTable<TXGameTable::XML_Npc_Table>(R"(
        <npc index="901" name_index="화룡" hclass="monster" level="50" portrait="Portrait_Dragon"/>
        <npc index="902" name_index="골렘" hclass="monster" level="35" portrait="Portrait_Golem"/>
        <npc index="903" name_index="망령" hclass="monster" level="20" portrait="Portrait_Wraith_Lord"/>
        <npc index="904" name_index="늑대" hclass="monster" level="5" portrait="Portrait_NoSuchPicture"/>)");
    game->gameData.world_boss1_end = 24;
    menu->OpenMenu(UI_TYPE::UIWORLDBOSS);
    Step();
    ASSERT_TRUE(Scenes::FindComponent<UIWorldBoss>());
    EXPECT_EQ(SpriteOf("BossIcon1"), "Portrait_Dragon");
    EXPECT_EQ(SpriteOf("BossIcon2"), "Portrait_Golem");
    EXPECT_EQ(SpriteOf("BossIcon3"), "Portrait_Wraith_Lord");
    EXPECT_EQ(SpriteOf("BossIcon4"), "") << "a portrait that no atlas holds shows nothing";
    EXPECT_EQ(Find("Boss2")->Get<Label>()->Text(), "Lv.35 골렘");
    EXPECT_EQ(Find("Boss4")->Get<Label>()->Text(), "Lv.5 늑대");
    EXPECT_TRUE(Sees("LV 9 이하 입장")) << "a bound only from above";
    EXPECT_EQ(Find("Portrait")->GetInTree<Sprite>()->SpriteName(), "Portrait_Dragon");
    // Beside the big picture, the first entrance's boss level and, over it, that entrance's map.
    EXPECT_EQ(Find("BossLevel")->Get<Label>()->Text(), "Lv.50");
    EXPECT_EQ(Find("BossMap")->Get<Label>()->Text(), "둥지");
}

// The minimap stays on every map but the instance maps that a player plays alone: on a party raid's and a guild raid's
// it shows, and the world-boss and time-dungeon maps, whose rows say "outdoor", keep it. Its buttons stand in a column
// beside it, and in a line under the map's name where it is off.
TEST_F(HudTest, TheMinimapHidesOnlyOnInstanceMapsOtherThanRaids) {
    UseTable<TXGameTable::XML_Map_Table>(R"(
        <smap index="1" type="town" minimapat="Minimap_Village" minimap_size_x="96" minimap_size_y="96"/>
        <smap index="31" type="outdoor" world_boss="1" minimapat="Minimap_Village" minimap_size_x="90" minimap_size_y="90"/>
        <smap index="35" type="outdoor" world_boss="10" minimapat="Minimap_Village" minimap_size_x="60" minimap_size_y="60"/>
        <smap index="12" type="instance" map_sub_type="mst_quest" minimapat="Minimap_Village" minimap_size_x="60" minimap_size_y="60"/>
        <smap index="60" type="instance" map_sub_type="mst_castle" minimapat="Minimap_Village" minimap_size_x="100" minimap_size_y="100"/>
        <smap index="101" type="instance" minimapat="Minimap_Village" minimap_size_x="60" minimap_size_y="60"/>
        <smap index="201" type="instance" map_sub_type="mst_raid_dungeon" minimapat="Minimap_Village" minimap_size_x="80" minimap_size_y="100"/>
        <smap index="202" type="instance" map_sub_type="mst_guild_raid_dungeon" minimapat="Minimap_Village" minimap_size_x="80" minimap_size_y="80"/>)");
    const Ref<UIRader> radar = UIGame::instance->GetNode().GetInTree<UIRader>(Node::Search::All);
    ASSERT_TRUE(radar);
    const struct {
        int map;
        bool shown;
    } kCases[] = {{1, true}, {31, true}, {35, true}, {12, false}, {60, false}, {101, false}, {201, true}, {202, true}};
    for (const auto& [map, shown] : kCases) {
        // Each map load switches the radar on, and it sets itself up for the map.
        player->SetMapID(map);
        radar->GetNode().SetActive(false);
        radar->GetNode().SetActive(true);
        Step();
        EXPECT_EQ(radar->GetNode().ActiveSelf(), shown) << "map " << map;
        const Vec3 first = Find("Btn_Minimap")->Position();
        const Vec3 last = Find("Btn_Camera")->Position();
        if (shown) {
            EXPECT_EQ(first.x, last.x) << "map " << map;
            EXPECT_GT(first.y, last.y) << "map " << map;
        } else {
            EXPECT_EQ(first.y, last.y) << "map " << map;
            EXPECT_LT(first.x, last.x) << "map " << map;
            const Rect plate = Find("MapPlate")->Get<Widget>()->WorldRect();
            EXPECT_LT(first.y, plate.min.y) << "map " << map;
            EXPECT_NEAR(Find("Btn_Camera")->Get<Widget>()->WorldRect().max.x, plate.max.x, 0.5f) << "map " << map;
        }
    }
}

// The instance maps hide the quest list and the party panel at the side; a quest's map shows its quests again, and a
// party raid, which its party fights together, its party panel, but not the menu's party button.
TEST_F(HudTest, APartyRaidKeepsThePartyPanelThatOtherDungeonsHide) {
    // A quest's map, a party raid's and a guild raid's.
    const struct {
        int map;
        bool quests;
        bool party;
    } kCases[] = {{12, true, false}, {201, false, true}, {202, false, false}};
    const auto shown = [&](std::string_view name) { return hud->GetNode().FindInTree(name)->ActiveSelf(); };
    for (const auto& [map, quests, party] : kCases) {
        // A teleport fits the HUD to the map before the player stands on it.
        WorldAnnouncements::HudFitsMap(*GetTable<TXGameTable::XML_Map_Table>()->Find(map), true);
        player->SetMapID(map);
        EXPECT_EQ(shown("QuestTracker"), quests) << map;
        EXPECT_EQ(shown("PartyPanel"), party) << map;
        EXPECT_FALSE(shown("Btn_Party")) << map;
        // A cut scene hides the HUD and gives back the dungeon's layout when it ends.
        hud->OpenBlindUI();
        hud->CloseBlindUI();
        EXPECT_EQ(shown("PartyPanel"), party) << "after a blind on " << map;
        player->SetMapID(1);
        WorldAnnouncements::HudFitsMap(TXGameTable::XML_Map{}, true);
        EXPECT_TRUE(shown("PartyPanel")) << "a field after " << map;
    }
}

TEST_F(HudTest, TheRadarMarksOtherPlayersNearbyAndNoMonster) {
    UseTable<TXGameTable::XML_Map_Table>(
        R"(<smap index="1" type="town" minimapat="Minimap_Village" minimap_size_x="96" minimap_size_y="96"/>)");
    player->SetMapID(1);
    const Ref<UIRader> radar = UIGame::instance->GetNode().GetInTree<UIRader>(Node::Search::All);
    ASSERT_TRUE(radar);
    radar->GetNode().SetActive(false);
    radar->GetNode().SetActive(true);
    AddMonster(7, Vec3(2, 0, 2));
    AddPlayer(8, Vec3(3, 0, -3));
    AddPlayer(9, Vec3(-4, 0, 1));
    Step(2);
    const auto marks = [&] {
        int shown = 0;
        for (const Ref<Sprite>& sprite : radar->GetNode().GetAllInTree<Sprite>()) {
            if (sprite->GetNode().Active() && sprite->SpriteName() == "System_Map_009") ++shown;
        }
        return shown;
    };
    EXPECT_EQ(marks(), 2);
    // The player's own arrow is painted over the marks of those beside him.
    std::vector<std::string> painted;
    for (const PaintItem& item : Interface::instance->PaintList()) {
        const auto* sprite = dynamic_cast<const Sprite*>(item.component);
        if (sprite && sprite->GetNode().IsUnder(*radar->GetNode().FindInTree("Root")) && !item.isAfterChildren) {
            painted.push_back(sprite->SpriteName());
        }
    }
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back(), "radar_player");

    AddMonster(10, Vec3(1, 0, 1));
    Step(2);
    EXPECT_EQ(marks(), 2) << "a monster is never marked";
}

// Maps whose minimap the table gets wrong: no extent, and a picture that no atlas holds.
TEST_F(HudTest, TheAreaViewCopesWithAMapWithoutExtentOrPicture) {
    UseTable<TXGameTable::XML_Map_Table>(R"(
        <smap index="1" name="은빛여울 마을" type="town" chapter="1" minimapat="Minimap_Village" minimap_size_x="0" minimap_size_y="96"/>
        <smap index="3" name="바람의 초원" type="outdoor" chapter="1" minimapat="Minimap_Lost" minimap_size_x="140" minimap_size_y="140"/>)");
    UseTable<TXGameTable::XML_Npc_Table>(
        R"(<npc index="1" name_index="촌장 에르딘" hclass="npc" map_id="1" level="1"/>)");
    UseTable<TXGameTable::XML_Respawn_Table>(R"(<respawn map="1">
        <resp area_num="1" npc="1" resp_type="respt_circle" circle_pos_x="420" circle_pos_y="470"/></respawn>)");
    player->SetMapID(3);
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    UIWorldMap& worldMap = *UIWorldMap::instance;
    worldMap.ClickMap("1");
    Step();
    UIWorldMapArea& area = *UIWorldMapArea::instance;
    ASSERT_FALSE(worldMap.npcPointList.empty());
    for (const Ref<UIWorldMapPointItem>& point : worldMap.npcPointList) {
        EXPECT_EQ(point->GetNode().LocalPosition(), Vec3(0));
    }

    worldMap.ClickMap("3");
    Step(2);
    EXPECT_EQ(worldMap.SelectMapinfo->index, 3);
    for (const Ref<Sprite>& sprite : area.GetNode().GetAllInTree<Sprite>()) {
        EXPECT_FALSE(sprite->SpriteName() == "radar_player" && sprite->GetNode().Active());
    }
}

// The world view is the continent's picture alone over the page, with a button per map and the ring on the player's:
// no list and no list tabs. A map's button opens its area view beside the list, and the way back hides the list again.
TEST_F(HudTest, TheWorldViewShowsNoListAndAMapsButtonOpensItBesideTheList) {
    player->SetMapID(3);
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    UIWorldMap& worldMap = *UIWorldMap::instance;
    EXPECT_TRUE(worldMap.npcList.empty() && worldMap.dropList.empty() && worldMap.mapBuffList.empty());
    EXPECT_FALSE(Sees("Detail/Lists"));
    EXPECT_FALSE(Sees("NPC"));
    ASSERT_TRUE(Sees("Chapter1/3/Select"));
    EXPECT_FALSE(Sees("Chapter1/1/Select"));
    EXPECT_GE(Find("Content/World")->Get<Widget>()->Size().x, 1200);

    Tap("바람의 초원");
    Step(2);
    ASSERT_TRUE(worldMap.SelectMapinfo);
    EXPECT_EQ(worldMap.SelectMapinfo->index, 3);
    EXPECT_TRUE(Sees("Detail/Lists"));
    EXPECT_TRUE(Sees("NPC"));
    EXPECT_FALSE(Sees("Chapter1/3"));

    Tap("Tab0");
    Step(2);
    EXPECT_FALSE(worldMap.SelectMapinfo);
    EXPECT_FALSE(Sees("Detail/Lists"));
    EXPECT_TRUE(Sees("Chapter1/3/Select"));
}

// Every name on the area view (townsfolk, portals and party members) keeps off the others and off every icon, the
// player's arrow among them, inside the map's picture.
void ExpectNamesApart(const UIWorldMapArea& area) {
    std::vector<std::pair<std::string, Rect>> names;
    std::vector<Rect> icons;
    for (const Ref<Sprite>& sprite : area.GetNode().GetAllInTree<Sprite>()) {
        if (sprite->SpriteName() == "radar_player" && sprite->GetNode().Active()) icons.push_back(sprite->WorldRect());
    }
    for (const Ref<Node>& parent : {area.npcPointParent, area.partyPointParent}) {
        for (const Ref<UIWorldMapPointItem>& point : parent->GetAllInTree<UIWorldMapPointItem>()) {
            if (!point->GetNode().Active()) continue;
            const Vec2 at(point->GetNode().Position());
            icons.push_back({at - point->IconSize() / 2.0f, at + point->IconSize() / 2.0f});
            if (point->nameLabel->Text().size() > 1)
                names.emplace_back(point->nameLabel->Text(), point->nameLabel->WorldRect());
        }
    }
    ASSERT_GT(names.size(), 2u);
    const Rect view = area.ViewWorldRect();
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].second.Intersection(view), names[i].second) << names[i].first << " runs off the map";
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(names[i].second.Overlaps(names[j].second)) << names[i].first << " / " << names[j].first;
        }
        for (const Rect& icon : icons) EXPECT_FALSE(names[i].second.Overlaps(icon)) << names[i].first;
    }
}

// Townsfolk and portals that stand close together on a map keep their names apart, off each other's icons, and
// inside the map's picture also where they stand at its edge. A party member's mark takes part: standing on any
// townsperson's spot, as the page opens or after his record moves him there, his name and the townsperson's both read.
TEST_F(HudTest, TheAreaMapsNamesDoNotCoverEachOther) {
    constexpr int kMember = 3;
    player->List_PartyMembers = {player->GetCreateMyInfo(), MemberAt(kMember, "바람의창", 0, 0, 0)};
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    UIWorldMap& worldMap = *UIWorldMap::instance;
    for (const char* map : {"1", "3"}) {
        SCOPED_TRACE(map);
        worldMap.ClickMap(map);
        Step(2);
        ExpectNamesApart(*UIWorldMapArea::instance);
        std::vector<Vec2> spots;
        for (const Ref<UIWorldMapPointItem>& point : worldMap.npcPointList) {
            const std::optional<Vec2> centre = point->respNpcData ? SpawnCentre(*point->respNpcData) : std::nullopt;
            if (centre) spots.push_back(*centre);
        }
        ASSERT_FALSE(spots.empty());
        PartyMember& member = *player->List_PartyMembers.back();
        for (const Vec2 spot : spots) {
            SCOPED_TRACE(::testing::PrintToString(spot));
            member.Member_MapID = static_cast<uint8_t>(worldMap.SelectMapinfo->index);
            member.Member_PosX = static_cast<int>(spot.x * 10);
            member.Member_PosY = static_cast<int>(spot.y * 10);
            UIWorldMapArea::instance->OnRecvPartyMemberUpdate(kMember);
            Step();
            ASSERT_TRUE(UIWorldMapArea::instance->partyPointList.front()->GetNode().Active());
            ExpectNamesApart(*UIWorldMapArea::instance);
            worldMap.ClickMap(map);
            Step(2);
            ExpectNamesApart(*UIWorldMapArea::instance);
        }
    }
}

// The player's arrow on his own map is kept clear as the points' icons are, where he stands as the page opens and as
// he walks onto a name.
TEST_F(HudTest, TheAreaMapsNamesKeepOffThePlayersArrow) {
    player->SetMapID(1);
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    UIWorldMap& worldMap = *UIWorldMap::instance;
    worldMap.ClickMap("1");
    Step(2);
    std::vector<Vec2> spots;
    for (const Ref<UIWorldMapPointItem>& point : worldMap.npcPointList) {
        const Vec2 name = point->nameLabel->WorldRect().Center();
        const Vec2 icon(point->GetNode().Position());
        const std::optional<Vec2> centre = point->respNpcData ? SpawnCentre(*point->respNpcData) : std::nullopt;
        // The ground under the name: the view's pixels stand in a fixed ratio to the ground's units.
        const Vec2 pixel =
            Vec2(UIWorldMapArea::instance->GetCurrPos(1, 1) - UIWorldMapArea::instance->GetCurrPos(0, 0));
        if (centre) spots.push_back(*centre + (name - icon) / pixel);
    }
    ASSERT_FALSE(spots.empty());
    const auto sprites = UIWorldMapArea::instance->GetNode().GetAllInTree<Sprite>();
    ASSERT_TRUE(std::ranges::any_of(sprites, [](const Ref<Sprite>& sprite) {
        return sprite->SpriteName() == "radar_player" && sprite->GetNode().Active();
    }));
    for (const Vec2 spot : spots) {
        SCOPED_TRACE(::testing::PrintToString(spot));
        LocalObject()->gameObject->SetPosition(Vec3(spot.x, 0, spot.y));
        Step();
        ExpectNamesApart(*UIWorldMapArea::instance);
        worldMap.ClickMap("1");
        Step(2);
        ExpectNamesApart(*UIWorldMapArea::instance);
    }
}

// A member's mark shows on the map that he stands on, where he stands, from the moment the map is shown, and nowhere
// on another map; his name stays inside the picture also where he stands at its edge.
TEST_F(HudTest, APartyMembersMarkShowsWhereHeStandsOnHisMapOnly) {
    player->SetMapID(1);
    player->List_PartyMembers = {player->GetCreateMyInfo(), MemberAt(2, "새벽총성", 1, 5, 400),
                                 MemberAt(3, "바람의창", 3, 700, 700)};
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    // The town's member stands half a unit in from its left edge.
    const struct {
        const char* map;
        size_t shown, hidden;
        Vec2 ground;
    } views[] = {{"1", 0, 1, {0.5f, 40}}, {"3", 1, 0, {70, 70}}};
    for (const auto& [map, shownMember, hiddenMember, ground] : views) {
        SCOPED_TRACE(map);
        UIWorldMap::instance->ClickMap(map);
        Step(2);
        const UIWorldMapArea& area = *UIWorldMapArea::instance;
        ASSERT_EQ(area.partyPointList.size(), 2u);
        const Ref<UIWorldMapPointItem> shown = area.partyPointList[shownMember];
        EXPECT_FALSE(area.partyPointList[hiddenMember]->GetNode().Active());
        ASSERT_TRUE(shown->GetNode().Active());
        EXPECT_EQ(shown->GetNode().LocalPosition(), area.GetCurrPos(ground.x, ground.y));
        const Rect name = shown->nameLabel->WorldRect();
        EXPECT_EQ(name.Intersection(area.ViewWorldRect()), name) << shown->nameLabel->Text() << " runs off the map";
    }
}

// A point's name, wherever it stands around the icon, answers a tap as the icon does: the box for that townsperson or
// portal opens.
TEST_F(HudTest, TappingAPointsNameOnTheAreaMapOpensItsBox) {
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    int names = 0;
    for (const char* map : {"1", "3", "4", "5"}) {
        UIWorldMap::instance->ClickMap(map);
        Step(2);
        for (const Ref<UIWorldMapPointItem>& point :
             UIWorldMapArea::instance->npcPointParent->GetAllInTree<UIWorldMapPointItem>()) {
            if (!point->GetNode().Active() || point->nameLabel->Text().size() <= 1) continue;
            SCOPED_TRACE(std::string(map) + " " + point->nameLabel->Text());
            ++names;
            TapAt(point->nameLabel->WorldRect().Center());
            Step();
            ASSERT_TRUE(UIMessageBox_Chase::goUIPopWnd && UIMessageBox_Chase::goUIPopWnd->Active());
            UIMessageBox_Chase::goUIPopWnd->Get<UIMessageBox_Chase>()->ClickClose();
            Step();
        }
    }
    EXPECT_GT(names, 6);
}

// The area view's page buttons stand on the map's picture, and the drop list's levels are written large enough to read,
// not in the small icon's corner.
TEST_F(HudTest, TheAreaViewsButtonsStayOnTheMapAndItsDropLevelsRead) {
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    UIWorldMap::instance->ClickMap("3");
    Step(2);
    const Rect view = UIWorldMapArea::instance->ViewWorldRect();
    for (const char* button : {"Arrows/0", "Arrows/1"}) {
        const Rect rect = Find(button)->Get<Widget>()->WorldRect();
        EXPECT_GE(rect.min.x, view.min.x) << button;
        EXPECT_LE(rect.max.x, view.max.x) << button;
    }
    Tap("드롭 아이템");
    Step();
    int levels = 0;
    for (const Ref<UIWorldMapDropitemListItem>& row :
         UIWorldMap::instance->GetNode().GetAllInTree<UIWorldMapDropitemListItem>()) {
        for (const Ref<Label>& label : row->GetNode().GetAllInTree<Label>()) {
            if (!label->Text().starts_with("Lv.")) continue;
            ++levels;
            EXPECT_GE(label->WorldRect().Size().y, 14.0f) << label->Text();
        }
    }
    EXPECT_GT(levels, 0) << "the meadow drops pieces of gear";
}

// An arrow with no map beyond it greys, as the village's back arrow and the highlands' next one.
TEST_F(HudTest, TheAreaViewGreysAnArrowWithNoMapBeyondIt) {
    menu->OpenMenu(UI_TYPE::WORLDMAP);
    Step();
    const auto grey = [&](const char* arrow) { return Find(arrow)->Get<Widget>()->IsGrey(); };
    const struct {
        const char* map;
        bool backGrey;
        bool nextGrey;
    } cases[] = {{"1", true, false}, {"3", false, false}, {"5", false, true}};
    for (const auto& c : cases) {
        UIWorldMap::instance->ClickMap(c.map);
        Step(2);
        EXPECT_EQ(grey("Arrows/0"), c.backGrey) << c.map;
        EXPECT_EQ(grey("Arrows/1"), c.nextGrey) << c.map;
    }
}

// On a map that the table lacks, the box still offers a way back, and no teleport keeps it from coming back.
TEST_F(HudTest, TheRevivalBoxOnAMapWithoutARowOffersTheFieldsWays) {
    player->SetMapID(999);
    ObjectData& self = *LocalObject();
    self.SetGState(CGSF_DEAD);
    self.waitState = CGSF_DEAD;
    menu->openRevival();
    Step();
    EXPECT_TRUE(Sees("안전 지역에서 부활"));
    EXPECT_FALSE(Sees("입구에서 부활"));
    EXPECT_FALSE(Sees("진영에서 부활"));
    Tap("마을에서 부활");
    Step();
    EXPECT_FALSE(Sees("마을에서 부활"));
    EXPECT_FALSE(player->isTelRevival);
    menu->openRevival();
    Step();
    EXPECT_TRUE(Sees("마을에서 부활"));
}

// A level that the table prices no recovery for offers none, and a penalty that is not there cannot be cleared; both
// buttons say so by their look.
TEST_F(HudTest, TheExpRecoveryAsksNothingWithoutAPrice) {
    LocalObject()->status.level = 999;
    LocalObject()->status.dec_exp_value = 1200;
    menu->OpenMenu(UI_TYPE::DEATHPENALTY);
    Step();
    EXPECT_TRUE(Sees("-1,200"));
    EXPECT_TRUE(Sees("PK LV.0"));
    EXPECT_TRUE(Find("RecoverButton")->Get<Widget>()->IsGrey());
    EXPECT_TRUE(Find("PenaltyButton")->Get<Widget>()->IsGrey());
    Tap("경험치 복구");
    Tap("페널티 해제");
    Step();
    EXPECT_TRUE(Sees("경험치 복구"));
    EXPECT_FALSE(Sees(CommonUtil::GetSystemStr(5004)));
}

// The recovery button is lit only for a loss that the table prices.
TEST_F(HudTest, TheExpRecoveryIsLitOnlyForALossThatHasAPrice) {
    struct Case {
        int level;
        int loss;
        bool grey;
    };
    for (const Case& c : {Case{1, 1200, false}, Case{1, 0, true}, Case{999, 1200, true}}) {
        LocalObject()->status.level = c.level;
        LocalObject()->status.dec_exp_value = c.loss;
        menu->OpenMenu(UI_TYPE::DEATHPENALTY);
        Step();
        EXPECT_EQ(Find("RecoverButton")->Get<Widget>()->IsGrey(), c.grey) << c.level << " " << c.loss;
        menu->Close_Window();
        Step();
    }
}

// A quest's band has no clock, so its one line stands in the band's middle; a mode's title keeps the upper line.
TEST_F(HudTest, AQuestsBandHoldsItsOneLineInTheMiddle) {
    QuestTaskBase::TaskRow row;
    row.task_type = E_TASK_TYPE2::npc_kill;
    const Shared<QuestTaskBase> task = QuestTaskBase::CreateTask(row);
    ASSERT_TRUE(task);
    const auto middleOf = [](const Widget& widget) { return widget.WorldRect().Center().y; };
    const Widget& band = *UITimeCounter::instance->Get<Widget>();
    const Widget& title = *UITimeCounter::instance->dungeonNameLabel;

    UITimeCounter::instance->StartQuestCount(task);
    UITimeCounter::instance->dungeonNameLabel->SetText("묘실의 해골 토벌");
    Step();
    EXPECT_NEAR(middleOf(title), middleOf(band), 1);

    UITimeCounter::instance->StartRaidCount(600, 1);
    Step();
    EXPECT_GT(middleOf(title), middleOf(band) + 5);
}

// The feed of looted items shows its icons at a third of their size: a stack's count still reads as the potions' counts
// do, short of the item's name, and two digits stand mostly off the picture.
TEST_F(HudTest, ALootedStacksCountReadsAsThePotionsCountsBesideItsPicture) {
    const Ref<Label> potionCount = Find("Potions/SpareHp")->GetInTree<Label>(Node::Search::All);
    const auto drawnSize = [](const Label& label) {
        return label.FontSize() * label.WorldRect().Size().y / label.LocalRect().Size().y;
    };
    for (const int stack : {29, 999}) {
        const auto potion = MakeShared<ItemData>(15001);
        potion->itemCount = stack;
        hud->AddDropItem(potion);
        Wait(0.3);
        const std::string digits = std::to_string(stack);
        ASSERT_TRUE(Sees(digits));
        const Ref<Label> count = Find(digits)->Get<Label>();
        EXPECT_GE(drawnSize(*count), drawnSize(*potionCount) - 0.5f) << digits;

        const Rect picture = count->GetNode().GetInParents<UIItemIcon>()->IconSpr->WorldRect();
        const Rect cell = count->WorldRect();
        const float left = cell.max.x - count->TextSize().x * cell.Size().x / count->LocalRect().Size().x;
        if (stack < 100) EXPECT_LT(picture.max.x - left, (cell.max.x - left) / 2) << digits << " lies over the picture";
        for (const Ref<Label>& name : count->GetNode().GetInParents<UIDropItem>()->GetNode().GetAllInTree<Label>()) {
            if (name->Text() == potion->item_name) EXPECT_LT(cell.max.x, name->WorldRect().min.x) << digits;
        }
    }
}

}  // namespace
}  // namespace halcyra::test
