// The HUD and its controls, played by taps and keys.
#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "characters/char_animator.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/item_kinds.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/world_follower.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/social_protocols.h"
#include "presentation/camera/camera_controller.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/teleports.h"
#include "scenarios/field_scenario.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/controls/ui_message_box_revival.h"
#include "ui/hud/controls/ui_potion_slot.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "ui/hud/maps/ui_area_item.h"
#include "ui/hud/maps/ui_message_box_chase.h"
#include "ui/hud/panels/ui_buff_tool_tip.h"
#include "ui/hud/panels/ui_target_info.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/hud/ui_world_map.h"
#include "ui/screens/items/ui_shadow_store.h"
#include "ui/screens/social/bwf_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

constexpr int kSlime = 101;
constexpr int kBoar = 103;
constexpr int kWolf = 104;
constexpr int kChimera = 106;
constexpr int kPriest = 5;
constexpr int kElder = 1;
constexpr int kSmith = 4;
constexpr int kGatekeeper = 7;
constexpr int kElixir = 15201;
constexpr int kSilence = 101104;
constexpr int kHerald = 10;
constexpr int kShadowMerchant = 31;
constexpr int kBossMaps = 32;
constexpr int kWorldBoss = 119;
constexpr int kTimedMap = 35;
constexpr int kTimedMapTicket = 11601;

class HudScenario : public FieldScenario {
protected:
    void EnterMeadow(int level, int exp = 0) {
        StandInMeadow({.level = level, .prepare = [exp](sandbox::Character& hero) { hero.exp = exp; }});
    }

    static bool OwnNameInSight() {
        const Ref<Node> bar = LocalObject()->gageBar;
        const Rect screen{-kLayoutSize / 2.0f, kLayoutSize / 2.0f};
        return bar && bar->LocalScale() != kZero && bar->Find("Name")->Get<Label>()->WorldRect().Overlaps(screen);
    }

    bool SeesNumberOver(const ObjectData& object) {
        const Ref<Node> anchor = UIGame::instance->GetNode().FindInTree(std::to_string(object.nOID));
        return anchor && anchor->GetInTree<UIDamageTextItem>();
    }

    // The numbers shown over a body, each with the icon beside it.
    static std::vector<std::pair<std::string, Rect>> NumbersOver(const ObjectData& body) {
        std::vector<std::pair<std::string, Rect>> numbers;
        const Ref<Node> anchor = UIGame::instance->GetNode().Find("Numbers/" + std::to_string(body.nOID));
        for (const Ref<Label>& label : anchor->GetAllInTree<Label>()) {
            if (!label->GetNode().Active() || label->Text() == " ") continue;
            Rect place = label->WorldRect();
            for (const Ref<Widget>& mark : label->GetNode().GetAllInTree<Widget>())
                if (mark->GetNode().Active()) place = place.Union(mark->WorldRect());
            numbers.emplace_back(label->Text(), place);
        }
        return numbers;
    }
};

TEST_F(HudScenario, TheStickAndTheKeysSteer) {
    EnterMeadow(1);
    const auto walked = [](const std::function<void()>& walk) {
        const Vec3 start = LocalObject()->Position();
        const Quat view = FromYaw(Camera::Main()->GetNode().Yaw());
        walk();
        return glm::inverse(view) * (LocalObject()->Position() - start);
    };
    EXPECT_GT(walked([&] { Steer({0, 1}, 0.5); }).z, 1);
    Wait(0.3);
    EXPECT_LT(Length(walked([&] { Wait(0.5); })), 0.01f);
    EXPECT_LT(walked([&] { Hold(Key{'A'}, 0.5); }).x, -1);
}

TEST_F(HudScenario, AFightShowsNumbersCoolDownsLootAndANewLevel) {
    EnterMeadow(1, 95);
    Server().luck = sandbox::Luck::Always;
    const Shared<ObjectData> monster = SpawnAhead(kWolf);
    TapCharacter(*monster);
    WaitFor("Lv.6 회색 늑대", 1);
    EXPECT_TRUE(Sees("960 / 960"));
    EXPECT_TRUE(Sees("dodge_type"));

    const Ref<UISkillSlot> slot = UIGamePad::instance->skillSlot[0];
    const int mana = ServerPlayer().mp;
    Tap("Buttons/01");
    WaitUntil([&] { return SeesNumberOver(*monster); }, "the skill's number", 3);
    // The numbers count their heights from the top of the head, where the bar with the name stands.
    const Ref<Node> anchor = UIGame::instance->GetNode().Find("Numbers/" + std::to_string(monster->nOID));
    ASSERT_TRUE(anchor && monster->gageBar);
    EXPECT_NEAR(anchor->Position().y, monster->gageBar->Position().y, 1);
    EXPECT_LT(ServerPlayer().mp, mana);
    EXPECT_GT(slot->coolTimeSpr->FillAmount(), 0);
    WaitUntil([&] { return !Sees("960 / 960"); }, "the target's gauge to fall", 1);

    MoveFinger(0, TouchPhase::Began, PlaceOf("Buttons/Attack"));
    WaitUntil([&] { return monster->isDead(); }, "the kill", 20);
    MoveFinger(0, TouchPhase::Ended, PlaceOf("Buttons/Attack"));
    WaitFor("EXP +158", 1);
    WaitFor("Drops/UIDropItem", 3);

    WaitUntil([] { return static_cast<bool>(UILevelupShow::instance); }, "the level-up show", 3);
    // The ring fills while it shows the old level, and shows the new one once it is full.
    const auto ring = [] {
        const Ref<Node> level =
            UILevelupShow::instance ? UILevelupShow::instance->GetNode().FindInTree("Level") : nullptr;
        return level ? level->Get<Label>()->Text() : std::string("(no show)");
    };
    EXPECT_EQ(ring(), "1") << "the old level from the show's first frame";
    WaitUntil([&] { return ring() == "1"; }, "the old level in the ring", 1);
    EXPECT_EQ(MyCharacter::Level(), 2);
    WaitUntil([&] { return ring() == "2"; }, "the new level in the ring", 2);
    WaitFor("물리 공격력 : ", 2);
    // The class's own health at the two levels, as the character has it before its gear.
    const auto classes = GetTable<XML_ClassDataTable>();
    const int pcClass = LocalPlayer()->charType.byClass;
    EXPECT_TRUE(
        Sees(Format("HP : {0} ▶ {1}", classes->getStatus(pcClass, 1).max_hp, classes->getStatus(pcClass, 2).max_hp)))
        << Join(Texts(), " | ");
    // However short a column's lines, what the columns hold stands in the middle of the band.
    std::vector<Ref<Label>> stats;
    for (const Ref<Label>& label : UILevelupShow::instance->GetNode().GetAllInTree<Label>()) {
        if (label->Text().find(" ▶ ") != std::string::npos) stats.push_back(label);
    }
    ASSERT_EQ(stats.size(), 5u);
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Ref<Label>& label : stats) {
        const Rect cell = label->WorldRect();
        left = std::min(left, cell.min.x);
        right = std::max(right, cell.min.x + label->TextSize().x * cell.Size().x / label->LocalRect().Size().x);
    }
    const Rect band = stats.front()->GetNode().Parent()->Parent()->Get<Widget>()->WorldRect();
    EXPECT_NEAR((left + right) / 2, band.Center().x, 1);
    EXPECT_TRUE(Sees("Black_BG"));
    // The names over heads would print through the show's title; they come back once it has ended.
    EXPECT_FALSE(OwnNameInSight());
    WaitUntil([] { return !UILevelupShow::instance; }, "the end of the show", 4);
    EXPECT_FALSE(Sees("Black_BG"));
    Step(2);
    EXPECT_TRUE(OwnNameInSight());
    EXPECT_FALSE(Sees("Lv.6 회색 늑대"));
    EXPECT_TRUE(Sees("Lv.2"));
}

// A level gained while a map loads keeps its show due behind the loading page and the fades, where nobody would see
// it, and plays it once the new map is on screen. The map's title, which the arrival brings, waits for the show: it
// would stand out at the sides of the ring.
TEST_F(HudScenario, ALevelGainedDuringAMapChangeIsShownOnceTheWorldIsBack) {
    EnterMeadow(1, 95);
    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), sandbox::Teleports::kTown);
    WaitUntil([] { return !HalcyraManager::instance->IsInWorld(); }, "the loading page", 3);
    Server().Get<sandbox::Attributes>().GiveExp(ServerPlayer(), 20);

    bool wasDueInTheDark = false;
    bool playedInTheDark = false;
    WaitUntil(
        [&] {
            if (HalcyraManager::instance->IsInWorld()) return true;
            wasDueInTheDark = wasDueInTheDark || (MyCharacter::Level() == 2 && UILevelupShow::IsOnOrDue());
            playedInTheDark = playedInTheDark || UILevelupShow::instance;
            return false;
        },
        "the town", 20);
    EXPECT_TRUE(wasDueInTheDark);
    EXPECT_FALSE(playedInTheDark);
    EXPECT_EQ(LocalPlayer()->nMapID(), sandbox::Teleports::kTown);
    EXPECT_TRUE(UILevelupShow::IsOnOrDue());

    const Node& title = UIGame::instance->mapLoadSpr->GetNode();
    bool titleWithTheShow = false;
    const auto watch = [&](auto done) {
        return [&, done] {
            titleWithTheShow = titleWithTheShow || (title.Active() && UILevelupShow::IsOnOrDue());
            return done();
        };
    };
    WaitUntil(watch([] { return static_cast<bool>(UILevelupShow::instance); }), "the level-up show", 1);
    WaitUntil(watch([this] { return Sees("물리 공격력 : "); }), "the show's stats", 2);
    WaitUntil(watch([] { return !UILevelupShow::IsOnOrDue(); }), "the end of the show", 4);
    EXPECT_FALSE(titleWithTheShow);
    EXPECT_FALSE(Sees("Black_BG"));
    Step(1);
    EXPECT_TRUE(title.Active()) << "the town's title comes once the show has ended";
    EXPECT_TRUE(Sees("은빛여울 마을"));
}

// The numbers over a head start clear of the name and gauges of the bar there, which grow with the bar, on the player
// and on a monster being fought, even as they pop up larger than they stay, and stay clear as they rise.
TEST_F(HudScenario, NumbersOverAHeadStartClearOfItsBarAtEveryScale) {
    EnterMeadow(1);
    const Shared<ObjectData> monster = SpawnAhead(kWolf);
    TapCharacter(*monster);
    WaitFor("Lv.6 회색 늑대", 1);
    for (const float scale : {0.6f, 1.0f, 1.4f, 2.0f}) {
        for (const Shared<ObjectData>& body : {LocalObject(), monster}) {
            SCOPED_TRACE(fmt::format("{} under a bar of scale {}", body->szName, scale));
            const bool isPlayer = body == LocalObject();
            ASSERT_TRUE(body->gageBar);
            body->gageBar->SetLocalScale(Vec3(scale));
            Step(2);
            UIGame::instance->RemoveTextRoot(body->nOID);
            UIGame::instance->AddTextRoot(*body);
            UIGame::instance->AddText(body->nOID, 0, DAMAGETEXTTYPE::MISS, isPlayer);
            UIGame::instance->AddText(body->nOID, 326, DAMAGETEXTTYPE::NORMAL, isPlayer, "physical");
            UIGame::instance->AddText(body->nOID, 0, DAMAGETEXTTYPE::MISS, isPlayer);
            const Ref<Node> anchor = UIGame::instance->GetNode().Find("Numbers/" + std::to_string(body->nOID));
            // As they pop up at their largest, once they have popped up, and near the end of their rise.
            for (const double seconds : {0.02, 0.18, 0.6}) {
                Wait(seconds);
                const float barTop = CameraController::instance->ShownBar(*body)->max.y;
                int shown = 0;
                for (const Ref<Label>& label : anchor->GetAllInTree<Label>()) {
                    if (!label->GetNode().Active() || label->Text() == " ") continue;
                    ++shown;
                    EXPECT_GT(label->WorldRect().min.y, barTop) << label->Text();
                }
                EXPECT_EQ(shown, 3);
            }
        }
    }
}

// A screen that hides the world, the workshop, stops the numbers' time while hits on the hero go on coming and fading
// under it. Once it is closed, the hits that come rise over the hero's head as ever, not below the faded ones.
TEST_F(HudScenario, HitsAfterAScreenThatHidTheWorldRiseOverTheHead) {
    EnterMeadow(35);
    const Shared<ObjectData> hero = LocalObject();
    Tap("Btn_Menu");
    Tap("Btn_blacksmith");
    Wait(1);
    ASSERT_FALSE(Camera::Main());
    for (int hit = 0; hit < 8; ++hit) {
        UIGame::instance->AddText(hero->nOID, 27 + hit, DAMAGETEXTTYPE::NORMAL, true, "physical");
        Wait(0.7);
    }
    Back();
    Back();
    ASSERT_TRUE(Camera::Main());
    const Ref<Node> anchor = UIGame::instance->GetNode().Find("Numbers/" + std::to_string(hero->nOID));
    for (int hit = 0; hit < 4; ++hit) {
        UIGame::instance->AddText(hero->nOID, 50 + hit, DAMAGETEXTTYPE::NORMAL, true, "physical");
        Wait(0.25);
        const float barTop = CameraController::instance->ShownBar(*hero)->max.y;
        int seen = 0;
        for (const Ref<Label>& label : anchor->GetAllInTree<Label>()) {
            if (!label->GetNode().Active() || label->Text() == " " || label->Alpha() <= 0) continue;
            ++seen;
            EXPECT_GT(label->WorldRect().min.y, barTop) << label->Text() << " after hit " << hit;
        }
        EXPECT_GT(seen, 0);
    }
}

// A body that stands behind another on the screen has its name and gauge stacked over the other's: the numbers of
// each, rising over its head or hung below it, keep off the other's name and gauge and off each other's numbers.
TEST_F(HudScenario, NumbersKeepOffTheNamesOfOtherBodiesOneBehindTheOther) {
    EnterMeadow(1);
    const Shared<ObjectData> hero = LocalObject();
    const Shared<ObjectData> monster = SpawnAhead(kWolf, 1.2f);
    // Close behind the hero, it is hard to tap.
    hero->animator->SetTargetData(monster);
    WaitFor("Lv.6 회색 늑대", 1);
    const auto plateOf = [](const ObjectData& body) {
        const GageInfo& plate = *body.gageInfo;
        return plate.nameLabel->WorldRect().Union(plate.hpBackBar->WorldRect());
    };
    // Higher on the screen, the monster's numbers hang below its head, over the hero's name.
    for (const float pitch : {0.0f, 1.0f}) {
        SCOPED_TRACE(fmt::format("the camera raised by {}", pitch));
        Camera::Main()->GetNode().SetPosition(Camera::Main()->GetNode().Position() + kUp * pitch);
        Step(2);
        for (int round = 0; round < 3; ++round) {
            UIGame::instance->AddText(hero->nOID, 537 + round, DAMAGETEXTTYPE::NORMAL, true, "physical");
            UIGame::instance->AddText(monster->nOID, 1'597 + round, DAMAGETEXTTYPE::CRITICAL, false, "magic");
            UIGame::instance->AddText(monster->nOID, 326 + round, DAMAGETEXTTYPE::NORMAL, false, "physical");
            // Once they have popped up, and as they rise.
            for (const double seconds : {0.15, 0.3}) {
                Wait(seconds);
                for (const auto& [body, other] : {std::pair(hero, monster), std::pair(monster, hero)}) {
                    for (const auto& [text, place] : NumbersOver(*body)) {
                        EXPECT_FALSE(place.Overlaps(plateOf(*other))) << text << " of " << body->szName;
                        for (const auto& [otherText, otherPlace] : NumbersOver(*other))
                            EXPECT_FALSE(place.Overlaps(otherPlace))
                                << text << " and " << otherText << " after " << seconds;
                    }
                }
            }
        }
        Wait(1);
    }
}

// The plates that the numbers keep off are found once a frame: the bar of a body that goes in the frame is gone at the
// next question.
TEST_F(HudScenario, ThePlatesFollowTheBarsWithinAFrame) {
    EnterMeadow(1);
    const Shared<ObjectData> monster = SpawnAhead(kWolf, 1.2f);
    const auto plates = [] { return CameraController::instance->ShownPlates(); };
    Step(2);
    const size_t before = plates().size();
    LocalObject()->animator->SetTargetData(monster);
    Step();
    const std::optional<Rect> bar = CameraController::instance->ShownBar(*monster);
    ASSERT_TRUE(bar) << "the target's name";
    EXPECT_EQ(std::ranges::count(plates(), *bar), 1);
    EXPECT_EQ(plates().size(), before + 1);
    ObjectManager::instance->RemoveObject(monster->nOID);
    EXPECT_EQ(std::ranges::count(plates(), *bar), 0) << "the bar of a body that has gone";
}

// Bars beyond the first few are copies of the first, made as a crowd comes; each shows its own body's name, an empty
// one too, not the text that the first bar held as it was copied.
TEST_F(HudScenario, EveryBarShowsItsOwnBodysName) {
    EnterMeadow(1);
    std::vector<Shared<ObjectData>> crowd;
    for (int index = 0; index < 24; ++index) crowd.push_back(SpawnAhead(kWolf, 2.0f + 0.25f * index));
    for (const Shared<ObjectData>& wolf : crowd) {
        wolf->szName.clear();
        wolf->SetPlayerVsMonsterBattle(true);
    }
    Step(2);
    for (const Shared<ObjectData>& wolf : crowd) {
        ASSERT_TRUE(wolf->gageInfo);
        EXPECT_EQ(wolf->gageInfo->nameLabel->Text(), "") << "bar " << wolf->gageInfo->index;
    }
}

// A target that stands high on the screen has its name and gauge pushed down below the frames at the top, over its
// body: the hits on it hang below that, and none comes to stand against the name, where the two would read as one.
TEST_F(HudScenario, NumbersOfATargetUnderTheTopFramesHangBelowItsPushedDownName) {
    EnterMeadow(1);
    const Shared<ObjectData> monster = SpawnAhead(kWolf, 9);
    TapCharacter(*monster);
    WaitFor("Lv.6 회색 늑대", 1);
    const Ref<Node> anchor = UIGame::instance->GetNode().Find("Numbers/" + std::to_string(monster->nOID));
    // A name and a number closer than this read as one label.
    constexpr float kWordSpace = 6;
    for (const float pitch : {-1.0f, -1.5f, -2.0f}) {
        SCOPED_TRACE(fmt::format("the camera lowered by {}", -pitch));
        Camera::Main()->GetNode().SetPosition(Camera::Main()->GetNode().Position() + kUp * pitch);
        Step(2);
        const Rect plate = *CameraController::instance->ShownBar(*monster);
        for (int round = 0; round < 3; ++round) {
            UIGame::instance->AddText(monster->nOID, 1'593 + round, DAMAGETEXTTYPE::CRITICAL, false, "physical");
            UIGame::instance->AddText(monster->nOID, 276 + round, DAMAGETEXTTYPE::NORMAL, false, "physical");
            // Once they have popped up, and as they rise.
            for (const double seconds : {0.15, 0.3}) {
                Wait(seconds);
                const Rect near{plate.min - Vec2(kWordSpace, 0), plate.max + Vec2(kWordSpace, 0)};
                for (const Ref<Label>& label : anchor->GetAllInTree<Label>()) {
                    if (!label->GetNode().Active() || label->Text() == " ") continue;
                    EXPECT_FALSE(label->WorldRect().Overlaps(near)) << label->Text() << " after " << seconds;
                }
            }
        }
        Wait(1);
        Camera::Main()->GetNode().SetPosition(Camera::Main()->GetNode().Position() - kUp * pitch);
    }
}

// Bodies that stand side by side, close together, have their numbers come on the same frames, one column beside the
// other; a body that comes up beside another carries its numbers along. Each number stays clear of every other body's
// numbers once it has popped up, all the way up its rise.
TEST_F(HudScenario, NumbersOfBodiesCloseTogetherNeverRunIntoEachOther) {
    EnterMeadow(1);
    const Vec3 across = Normalized(Flat(Camera::Main()->GetNode().Right()));
    struct Case {
        std::string_view name;
        // Where the slimes stand across the screen, and where the first of them runs to as the numbers rise.
        std::vector<float> sides;
        std::optional<float> runsTo;
    };
    const Case cases[] = {
        {"three side by side", {-0.6f, 0, 0.6f}, std::nullopt},
        {"three packed close", {-0.3f, 0, 0.3f}, std::nullopt},
        {"one coming up beside another", {-1.6f, 0}, -0.25f},
        {"one running past another", {-1.2f, 0}, 0.6f},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        std::vector<sandbox::Npc*> spawned;
        std::vector<Shared<ObjectData>> slimes;
        for (const float side : one.sides) {
            spawned.push_back(&Server().world.Spawn(kSlime, ServerPlayer().zone, Ahead(3) + across * side));
            slimes.push_back(AwaitBody(spawned.back()->oid));
        }
        for (int round = 0; round < 3; ++round) {
            for (size_t i = 0; i < slimes.size(); ++i) {
                UIGame::instance->AddText(slimes[i]->nOID, 204 + 11 * static_cast<int>(i) + round,
                                          DAMAGETEXTTYPE::NORMAL, false, "physical");
            }
            if (one.runsTo && round == 0)
                Server().world.Move(*spawned.front(), Ahead(3) + across * *one.runsTo, MF_RUN);
            // Once they have popped up, and as they rise.
            for (const double seconds : {0.15, 0.1, 0.1, 0.1}) {
                Wait(seconds);
                for (size_t i = 0; i < slimes.size(); ++i) {
                    for (size_t j = i + 1; j < slimes.size(); ++j) {
                        for (const auto& [text, place] : NumbersOver(*slimes[i]))
                            for (const auto& [otherText, otherPlace] : NumbersOver(*slimes[j]))
                                EXPECT_FALSE(place.Overlaps(otherPlace)) << text << " and " << otherText;
                    }
                }
            }
        }
        Wait(1);
        for (sandbox::Npc* slime : spawned) Server().world.Remove(*slime);
        Wait(3);
    }
}

// A heal, a drain of health and a reflected hit stand beside the head of the one they concern, level with the name and
// gauges over it and clear of them, as they pop up and as they rise: not high over the head, where they would land on
// whatever stands behind the body.
TEST_F(HudScenario, HealsAndReflectedHitsStandBesideTheNameAndGaugesOverTheHead) {
    using enum DAMAGETEXTTYPE;
    EnterMeadow(1);
    const Shared<ObjectData> monster = SpawnAhead(kWolf);
    TapCharacter(*monster);
    WaitFor("Lv.6 회색 늑대", 1);
    const auto plateOf = [](const ObjectData& body) {
        const GageInfo& plate = *body.gageInfo;
        Rect shown = plate.nameLabel->WorldRect().Union(plate.hpBackBar->WorldRect());
        if (plate.mpBackBar->GetNode().Active()) shown = shown.Union(plate.mpBackBar->WorldRect());
        return shown;
    };
    struct Case {
        std::string_view name;
        DAMAGETEXTTYPE type;
        bool onThePlayer;
    };
    constexpr Case kCases[] = {
        {"a tick of regeneration", HEAL, true},
        {"a drain of health", HPABSORB, true},
        {"a reflected hit", REFLECTION, false},
    };
    // The most room between a number and the plate it stands beside, and the least, below which the two read as one.
    constexpr float kBeside = 30;
    constexpr float kWordSpace = 6;
    for (const Case& one : kCases) {
        SCOPED_TRACE(one.name);
        const Shared<ObjectData> body = one.onThePlayer ? LocalObject() : monster;
        UIGame::instance->RemoveTextRoot(body->nOID);
        UIGame::instance->AddTextRoot(*body);
        UIGame::instance->AddText(body->nOID, 52, one.type, one.onThePlayer);
        const Ref<Node> anchor = UIGame::instance->GetNode().Find("Numbers/" + std::to_string(body->nOID));
        double passed = 0;
        // Once it has popped up, and near the end of its rise.
        for (const double after : {0.15, 0.6}) {
            Wait(after - std::exchange(passed, after));
            const Rect plate = plateOf(*body);
            const Ref<Label> label = anchor->GetInTree<Label>();
            ASSERT_TRUE(label && label->GetNode().Active());
            const Rect place = label->WorldRect();
            EXPECT_FALSE(place.Overlaps(plate)) << after << " s: over the name and gauges";
            EXPECT_TRUE(place.min.y < plate.max.y && place.max.y > plate.min.y)
                << after << " s: " << place.min.y - plate.max.y << " units over the name and gauges";
            const float gap = std::max(plate.min.x - place.max.x, place.min.x - plate.max.x);
            EXPECT_LT(gap, kBeside) << after << " s";
            EXPECT_GE(gap, kWordSpace) << after << " s: read as a part of the name";
        }
        Wait(1);
    }
}

// A name and gauge that come to show where a number already stands, as a monster becomes the target or starts to fight
// on the frame that its first reflected hit comes, move the number aside.
TEST_F(HudScenario, ANameThatComesToShowOverANumberMovesItAside) {
    EnterMeadow(1);
    const Shared<ObjectData> monster = SpawnAhead(kWolf);
    Step(2);
    ASSERT_FALSE(CameraController::instance->ShownBar(*monster));
    UIGame::instance->AddText(monster->nOID, 257, DAMAGETEXTTYPE::REFLECTION, false);
    TapCharacter(*monster);
    WaitFor("Lv.6 회색 늑대", 1);
    // Once it has popped up.
    Wait(0.15);
    // A name and a number closer than this read as one label.
    constexpr float kWordSpace = 6;
    const Rect plate = *CameraController::instance->ShownBar(*monster);
    const Rect near{plate.min - Vec2(kWordSpace, 0), plate.max + Vec2(kWordSpace, 0)};
    const Ref<Label> label =
        UIGame::instance->GetNode().Find("Numbers/" + std::to_string(monster->nOID))->GetInTree<Label>();
    ASSERT_TRUE(label && label->GetNode().Active());
    EXPECT_FALSE(label->WorldRect().Overlaps(near));
}

// A monster's name and gauge close beside the hero's leave no room between them for a heal: it goes over to the other
// side of the hero's name, or with a townsperson's name there as well, over or under the names, rather than onto any,
// whether the monster's name showed as the heal came or comes to show after, as the monster becomes the target. It
// stays clear of them all as it rises.
TEST_F(HudScenario, AHealWithNoRoomBesideTheNamesKeepsOffThem) {
    EnterMeadow(6);
    const Shared<ObjectData> hero = LocalObject();
    const Vec3 across = Normalized(Flat(Camera::Main()->GetNode().Right()));
    struct Case {
        // How far across the screen the monster stands from the hero, and the townsperson on the other side.
        float monster;
        std::optional<float> townsperson;
    };
    const Case cases[] = {{1.0f, std::nullopt}, {1.2f, std::nullopt}, {1.4f, std::nullopt}, {1.2f, -1.2f}};
    // A name and a number closer than this read as one label.
    constexpr float kWordSpace = 6;
    for (const bool isNameLate : {false, true}) {
        for (const Case& one : cases) {
            SCOPED_TRACE(fmt::format("the monster {} units aside, its name {}, the townsperson {}", one.monster,
                                     isNameLate ? "coming after" : "shown", one.townsperson.value_or(0)));
            std::vector<sandbox::Npc*> spawned;
            const auto spawn = [&](int npc, float side) {
                spawned.push_back(&Server().world.Spawn(npc, ServerPlayer().zone, Ahead(0.2f) + across * side));
                return AwaitBody(spawned.back()->oid);
            };
            const Shared<ObjectData> monster = spawn(kWolf, one.monster);
            const Shared<ObjectData> townsperson = one.townsperson ? spawn(kSmith, *one.townsperson) : nullptr;
            for (int round = 0; round < 3; ++round) {
                hero->animator->SetTargetData(isNameLate ? nullptr : monster);
                Step(2);
                UIGame::instance->AddText(hero->nOID, 40 + round, DAMAGETEXTTYPE::HEAL, true);
                if (isNameLate) {
                    Step();
                    hero->animator->SetTargetData(monster);
                }
                double passed = 0;
                // Once it has popped up, and near the end of its rise.
                for (const double after : {0.15, 0.6}) {
                    Wait(after - std::exchange(passed, after));
                    const std::vector<Rect> plates = CameraController::instance->ShownPlates();
                    ASSERT_TRUE(CameraController::instance->ShownBar(*monster)) << "the monster's name";
                    if (townsperson) ASSERT_TRUE(CameraController::instance->ShownBar(*townsperson)) << "the smith's";
                    const auto numbers = NumbersOver(*hero);
                    ASSERT_EQ(numbers.size(), 1u);
                    const auto& [text, place] = numbers.front();
                    for (const Rect& plate : plates) {
                        const Rect near{plate.min - Vec2(kWordSpace, 0), plate.max + Vec2(kWordSpace, 0)};
                        EXPECT_FALSE(place.Overlaps(near)) << text << " after " << after << " s";
                    }
                    EXPECT_LT(std::abs(place.Center().x - hero->gageBar->Position().x), 110) << "far from the hero";
                }
                Wait(1);
            }
            for (sandbox::Npc* npc : spawned) Server().world.Remove(*npc);
            Wait(1);
        }
    }
}

TEST_F(HudScenario, KeysFightUnlessAWindowCoversTheButtons) {
    EnterMeadow(1);
    const Shared<ObjectData> monster = SpawnAhead(kSlime);
    const sandbox::Actor& onServer = *Server().world.Find(monster->nOID);
    const int health = onServer.hp;

    Tap("Btn_Status");
    WaitFor("상세 능력치", 1);
    Hold(Key::Space, 1.5);
    EXPECT_EQ(onServer.hp, health);
    Back();
    Hold(Key::Space, 1.5);
    EXPECT_LT(onServer.hp, health);
}

// The target's panel follows each hit in the frame that it lands, as the bar over the head does, so that the killing
// hit reads "0 / 740" before the death takes the target from the panel.
TEST_F(HudScenario, TheTargetPanelFollowsEachHitUpToTheKillingOne) {
    EnterMeadow(35);
    const Shared<ObjectData> boar = SpawnAhead(kBoar);
    TapCharacter(*boar);
    WaitFor("Lv.4 들멧돼지", 1);
    const Ref<UITargetInfo> panel = UIGame::instance->GetNode().GetAllInTree<UITargetInfo>().front();
    const int maxHp = boar->status.max_hp();

    std::vector<int> shown;
    std::vector<std::string> behind;
    MoveFinger(0, TouchPhase::Began, PlaceOf("Buttons/Attack"));
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        if (panel->curTarget() != boar) break;
        const int hp = boar->status.cur_hp;
        if (!Sees(Format("{0} / {1}", hp, maxHp))) behind.push_back(Format("{0} at frame {1}", hp, frame));
        if (shown.empty() || shown.back() != hp) shown.push_back(hp);
    }
    MoveFinger(0, TouchPhase::Ended, PlaceOf("Buttons/Attack"));

    ASSERT_TRUE(boar->isDead());
    EXPECT_THAT(behind, testing::IsEmpty());
    ASSERT_GE(shown.size(), 2u) << "a hit before the death";
    EXPECT_EQ(shown.back(), 0) << "the killing hit";
    EXPECT_FALSE(Sees("Lv.4 들멧돼지")) << "the frame goes with the death";
}

TEST_F(HudScenario, AutoBattleFightsAndAFullGaugeAllowsTheSignatureSkill) {
    EnterMeadow(10);
    const Shared<ObjectData> monster = SpawnAhead(kSlime);
    Tap("Btn_Auto");
    EXPECT_TRUE(Sees("Btn_Auto/On"));
    WaitUntil([&] { return monster->isDead(); }, "the kill", 10);
    Tap("Btn_Auto");
    EXPECT_FALSE(LocalObject()->animator->isActiveAuto());
    Wait(3);

    TapCharacter(*SpawnAhead(kWolf));
    PlayerData& player = *LocalPlayer();
    player.rageCurrent = player.rageMax - 1;
    Tap("Btn_Signature");
    Wait(0.5);
    EXPECT_EQ(player.rageCurrent, player.rageMax - 1);
    player.rageCurrent = player.rageMax;
    WaitFor("Btn_Signature/Full", 1);
    Tap("Btn_Signature");
    WaitUntil([&] { return !Sees("Btn_Signature/Full"); }, "the rage to be spent", 3);
}

TEST_F(HudScenario, APotionDrinksItselfAndThePriestGivesBackWhatDeathCost) {
    EnterMeadow(5, 500);
    const Shared<ItemData> potions = UIGamePad::instance->potionSlot[0]->itemData();
    const int stock = potions->itemCount;
    auto& attributes = Server().Get<sandbox::Attributes>();
    attributes.SetHp(ServerPlayer(), ServerPlayer().stats[A_MAX_HP] * 3 / 4);
    Wait(0.3);
    EXPECT_EQ(potions->itemCount, stock);
    attributes.SetHp(ServerPlayer(), ServerPlayer().stats[A_MAX_HP] / 4);
    Wait(0.5);
    EXPECT_EQ(potions->itemCount, stock - 1);
    EXPECT_TRUE(Sees(std::to_string(stock - 1)));

    attributes.SetHp(ServerPlayer(), 1);
    Server().Get<sandbox::Monsters>().areFrozen = false;
    Server().world.Find(SpawnAhead(kWolf)->nOID)->target = ServerPlayer().oid;
    WaitFor("마을에서 부활", 10);
    EXPECT_TRUE(Sees("-65"));

    // A tap on the world brings the box back.
    Tap("Popup/Btn_Close");
    Step();
    ASSERT_FALSE(UIMessageBox_Revival::instance);
    TapAt({0, 40});
    Tap("마을에서 부활");
    WaitUntil([] { return LocalPlayer()->nMapID() == 1; }, "the town", 1);
    WaitUntilInWorld(*this);
    WaitUntil([] { return !LocalObject()->isDead(); }, "the revival", 2);
    EXPECT_EQ(LocalObject()->status.exp, 435);

    const Shared<ObjectData> priest = SpawnAhead(kPriest);
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    TapCharacter(*priest);
    Tap("경험치 복구");
    WaitFor("경험치 65를 복구했습니다.", 1);
    EXPECT_EQ(LocalObject()->status.exp, 500);
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_GOLD), gold - 500);
}

// A tap makes any character the target, townsfolk too; only a townsperson with a service opens it, and only from
// within 5 units: the smith offers nothing, and the priest farther off is the target alone.
TEST_F(HudScenario, ATappedTownspersonIsTheTargetAndOnlyAServiceWithinReachOpens) {
    EnterMeadow(30);
    const Ref<UITargetInfo> panel = UIGame::instance->GetNode().GetAllInTree<UITargetInfo>().front();
    const Shared<ObjectData> smith = SpawnAhead(kSmith);
    TapCharacter(*smith);
    Step(3);
    EXPECT_EQ(panel->curTarget(), smith);
    EXPECT_TRUE(Sees("Lv.1 대장장이 브론"));
    EXPECT_THAT(UIGameMenu::instance->uilist, testing::IsEmpty());

    const Vec3 aside = Flat(Camera::Main()->GetNode().Right()) * 3.0f;
    const Shared<ObjectData> priest =
        AwaitBody(Server().world.Spawn(kPriest, ServerPlayer().zone, Ahead(6) + aside).oid);
    ASSERT_GE(Distance(priest->Position(), LocalObject()->Position()), 5.0f);
    TapCharacter(*priest);
    Step(3);
    EXPECT_EQ(panel->curTarget(), priest);
    EXPECT_TRUE(Sees("Lv.1 사제 세실"));
    EXPECT_THAT(UIGameMenu::instance->uilist, testing::IsEmpty());
}

// The second slot drinks while the first one cools down, and one tap spends one bottle.
TEST_F(HudScenario, TheSpareSlotDrinksOneBottleWhileTheFirstCoolsDown) {
    EnterMeadow(30);
    const Shared<ItemData> potions = UIGamePad::instance->potionSlot[0]->itemData();
    ASSERT_TRUE(potions);
    const int stock = potions->itemCount;
    auto& attributes = Server().Get<sandbox::Attributes>();
    attributes.SetHp(ServerPlayer(), ServerPlayer().stats[A_MAX_HP] * 3 / 4);
    Wait(0.3);
    Tap("Potions/Hp");
    WaitUntil([&] { return potions->itemCount == stock - 1; }, "the first slot's bottle", 1);

    attributes.SetHp(ServerPlayer(), ServerPlayer().stats[A_MAX_HP] / 10);
    Wait(0.5);
    EXPECT_EQ(potions->itemCount, stock - 1);
    Tap("SpareHp");
    WaitUntil([&] { return potions->itemCount == stock - 2; }, "the spare slot's bottle", 1);
    Wait(1);
    EXPECT_EQ(potions->itemCount, stock - 2);
}

// A potion that a monster leaves is announced once it is in the bag, waits there while the pad's stack lasts, and is
// what the pad drinks when that stack is spent.
TEST_F(HudScenario, ALootedPotionWaitsInTheBagUntilThePadsStackIsSpent) {
    constexpr int kLargePotion = 15003;
    EnterMeadow(30);
    const Shared<ItemData> potions = UIGamePad::instance->potionSlot[0]->itemData();
    ASSERT_TRUE(potions);
    auto& inventory = Server().Get<sandbox::Inventory>();
    ASSERT_TRUE(inventory.Take(ServerPlayer(), potions->index(), potions->itemCount - 1));
    inventory.Give(ServerPlayer(), kLargePotion, 2, DLL_ITEM_MONSTER_DROP);
    WaitFor("아이템을 획득하였습니다.", 1);
    EXPECT_EQ(LocalPlayer()->GetItemTotalCount(kLargePotion), 2);
    EXPECT_EQ(UIGamePad::instance->potionSlot[0]->itemData(), potions);

    Server().Get<sandbox::Attributes>().SetHp(ServerPlayer(), ServerPlayer().stats[A_MAX_HP] / 4);
    WaitUntil([&] { return !FindOwnedItem(potions->itemUID); }, "the pad's last small potion drunk", 2);
    WaitUntil([] { return LocalPlayer()->GetItemTotalCount(kLargePotion) == 1; }, "a large potion drunk", 7);
    const Shared<ItemData> taken = UIGamePad::instance->potionSlot[0]->itemData();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->index(), kLargePotion);
}

TEST_F(HudScenario, ABuffIsCancelledFromItsTooltipAndSilenceCoversTheSkills) {
    EnterMeadow(1);
    auto& buffs = Server().Get<sandbox::Buffs>();
    for (const sandbox::Buff& buff : std::vector(ServerPlayer().buffs)) buffs.Remove(ServerPlayer(), buff.index);
    buffs.Give(ServerPlayer(), kElixir);
    Step(3);
    Tap("Buffs/UIBuffItem");
    WaitFor("힘의 비약", 1);
    WaitFor("남은시간: 9분 58초", 3);
    // The tooltip only tells: a tap on its text reaches what lies beneath, such as the quest tracker.
    const Node& tip = UIBuffToolTip::instance->GetNode();
    const Ref<Widget> under = Interface::instance->WidgetAt(tip.GetInTree<Sprite>()->WorldRect().Center());
    EXPECT_FALSE(under && under->GetNode().IsUnder(tip)) << under->GetNode().Path();
    Tap("효과 해제");
    WaitUntil([&] { return !Sees("Buffs/UIBuffItem"); }, "the icon to go", 1);
    EXPECT_TRUE(ServerPlayer().buffs.empty());

    buffs.Give(ServerPlayer(), kSilence);
    WaitFor("Covers/Skills", 1);
    EXPECT_FALSE(Sees("AttackCover"));
    Tap("Buttons/01");
    Step(3);
    EXPECT_EQ(UIGamePad::instance->skillSlot[0]->skillInfo()->time, 0);
    Tap("Buffs/UIBuffItem");
    WaitFor("스킬과 물약을 사용할 수 없습니다.", 1);
    EXPECT_FALSE(Sees("효과 해제"));

    buffs.Remove(ServerPlayer(), kSilence);
    Step(3);
    EXPECT_FALSE(Sees("Covers/Skills"));
}

TEST_F(HudScenario, ThePlayerPopupInvitesItsPlayer) {
    EnterMeadow(1);
    sandbox::Player& other = Server().AddScriptedPlayer("나그네");
    Server().Get<sandbox::Teleports>().Send(other, ServerPlayer().zone, LocalObject()->Position() + kRight * 3.0f, 0);
    std::string invited;
    Server().Route(C2G_PARTY, PP_INVITE,
                   [&](sandbox::Player&, PacketReader& request) { invited = request.ReadString(); });

    TapCharacter(*AwaitBody(other.oid));
    Tap("Lv.1 나그네");
    Tap("파티 초대");
    Step(3);
    EXPECT_EQ(invited, "나그네");
    EXPECT_TRUE(Sees("나그네님에게 파티 초대를 보냈습니다."));
    EXPECT_FALSE(Sees("귓속말")) << "the menu closed";
}

TEST_F(HudScenario, ThePinchStillZoomsAfterASkillsZoom) {
    EnterMeadow(1);
    CameraController& camera = *CameraController::instance;
    const float distance = camera.distance;
    UIGamePad::instance->StartCameraJoom(0.7f, 10, 0.2f);
    Wait(0.2);
    EXPECT_LT(camera.distance, distance);
    Wait(0.4);
    EXPECT_EQ(camera.distance, distance);

    const float scale = camera.distanceScale;
    MoveFinger(0, TouchPhase::Began, {-30, 60});
    MoveFinger(1, TouchPhase::Began, {30, 60});
    MoveFinger(1, TouchPhase::Moved, {200, 60});
    EXPECT_LT(camera.distance, distance);
    EXPECT_LT(camera.distanceScale, scale);
}

TEST_F(HudScenario, TheWorldMapBrowsesAreasAndSendsThePlayerToTownsfolk) {
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) { hero.position = {66, 0, 30}; }});
    const auto radarMap = [&] { return Find("Root/Map")->Position(); };
    const Vec3 radarAtStart = radarMap();
    const auto moveButtonOf = [](std::string_view name) {
        for (const Ref<UIAreaItem>& row : UIWorldMap::instance->npcList) {
            if (row->areaName->Text() == name) return row->GetNode().Find("Btn_Move");
        }
        return Ref<Node>();
    };

    Tap("Btn_WorldMap");
    WaitFor("Chapter1/1/Select", 1);
    EXPECT_FALSE(Sees("Chapter1/3/Select"));
    Tap("Chapter1/3");
    WaitFor("Lv.10 초원의 폭군 키메라", 1);
    EXPECT_TRUE(Sees("정찰병 리아"));
    Tap("Arrows/0");
    WaitFor("촌장 에르딘", 1);
    EXPECT_EQ(UIWorldMap::instance->SelectMapinfo->index, 1);
    Tap("Tab0");
    WaitFor("World", 1);
    EXPECT_FALSE(UIWorldMap::instance->SelectMapinfo);

    // On foot the world map hands the walk over and closes; the player walks up to the elder, and the radar follows.
    Tap("Chapter1/1");
    Tap(moveButtonOf("촌장 에르딘"));
    Tap("걸어서 이동");
    Step(2);
    EXPECT_FALSE(UIWorldMap::instance);
    CharAnimator& hero = *LocalObject()->animator;
    EXPECT_TRUE(hero.isMoveTarget());
    const Vec3 elder = Server().world.Nearest(ServerPlayer(), kElder)->position;
    WaitUntil([&] { return !hero.runQuestTask; }, "the walk and the talk", 20);
    EXPECT_TRUE(hero.IsArriveAtTarget);
    EXPECT_LT(Distance(Flat(LocalObject()->Position()), Flat(elder)), 3);
    EXPECT_GT(Distance(radarMap(), radarAtStart), 10);

    // At once it costs blue diamonds, and the radar comes along.
    const uint64_t diamonds = LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE);
    const Vec3 start = LocalObject()->Position();
    const Vec3 radarAtElder = radarMap();
    Tap("Btn_WorldMap");
    Tap("Chapter1/1");
    Tap(moveButtonOf("문지기 한스"));
    Tap("ImmediatelyMoveBtn");
    WaitUntil([&] { return Distance(LocalObject()->Position(), start) > 10; }, "the teleport", 5);
    WaitUntilInWorld(*this);
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_DIAMOND_BLUE), diamonds - 30);
    EXPECT_FALSE(UIWorldMap::instance);
    Step(3);
    EXPECT_GT(Distance(radarMap(), radarAtElder), 10);
    // The player lands beside the gatekeeper, within reach of a tap, and not inside him nor in front of him as the
    // camera sees them; so too when he comes from another map.
    const auto expectBesideGatekeeper = [&] {
        const Vec3 gatekeeper = Server().world.Nearest(ServerPlayer(), kGatekeeper)->position;
        const float apart = Distance(Flat(LocalObject()->Position()), Flat(gatekeeper));
        EXPECT_GT(apart, 1.2f);
        EXPECT_LT(apart, 3);
        const Ref<Camera> camera = CameraController::instance->gameCamera();
        const float across = camera->WorldToScreen(LocalObject()->Position()).x - camera->WorldToScreen(gatekeeper).x;
        EXPECT_GT(std::abs(across), 40) << across;
    };
    expectBesideGatekeeper();
    TeleportTo(3);
    Tap("Btn_WorldMap");
    Tap("Chapter1/1");
    Tap(moveButtonOf("문지기 한스"));
    Tap("ImmediatelyMoveBtn");
    WaitUntil([] { return LocalPlayer()->nMapID() == 1; }, "the town", 5);
    WaitUntilInWorld(*this);
    Step(3);
    expectBesideGatekeeper();

    // A boss's wide body puts the player further aside, or he would land inside it, and he faces it. He lands on the
    // right of it as the camera sees them, so that the skill buttons do not cover it, and near enough that its top
    // shows below the HUD's top row; so too from its left on its map.
    Server().Get<sandbox::Monsters>().areFrozen = true;
    const auto moveToChimera = [&] {
        Tap("Btn_WorldMap");
        Tap("Chapter1/3");
        WaitFor("Lv.10 초원의 폭군 키메라", 1);
        Tap(moveButtonOf("[FFAA68]Lv.10 초원의 폭군 키메라[-]"));
        Tap("ImmediatelyMoveBtn");
        WaitUntil([] { return LocalPlayer()->nMapID() == 3; }, "the meadow", 5);
        WaitUntilInWorld(*this);
        Step(3);
        const sandbox::Npc& chimera = *Server().world.Nearest(ServerPlayer(), kChimera);
        const float apart = Distance(Flat(LocalObject()->Position()), Flat(chimera.position));
        EXPECT_GT(apart, 3);
        EXPECT_LT(apart, 5.5f);
        const Vec3 toBody = chimera.position - ServerPlayer().position;
        EXPECT_NEAR(std::remainder(ServerPlayer().facing - glm::degrees(std::atan2(toBody.x, toBody.z)), 360.0f), 0, 1);
        const Ref<Camera> camera = CameraController::instance->gameCamera();
        const float across =
            camera->WorldToScreen(LocalObject()->Position()).x - camera->WorldToScreen(chimera.position).x;
        EXPECT_GT(across, 40);
        const float tall = GetTable<XML_Npc_Table>()->Find(kChimera)->dmguiheight * 0.01f;
        const float top = camera->WorldToScreen(chimera.position + kUp * tall).y;
        EXPECT_LT(top, 0.8f * static_cast<float>(camera->PixelSize().y)) << "below the top row";
        return chimera.position;
    };
    const Vec3 chimera = moveToChimera();
    const Vec3 ahead = CameraController::instance->GetNode().Forward();
    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), ServerPlayer().zone,
                                            chimera - Normalized(Vec3(ahead.z, 0, -ahead.x)) * 8.0f);
    WaitUntilInWorld(*this);
    moveToChimera();
}

TEST_F(HudScenario, AnImmediateMoveNeedsTheDiamondsAndAPlaceToGoTo) {
    EnterWorld({.level = 30});
    int sent = 0;
    Server().Route(C2G_ETC, ETCP_TELEPORT_CASH, [&](sandbox::Player&, PacketReader&) { ++sent; });
    Tap("Btn_WorldMap");
    Tap("Chapter1/1");

    // A discount of more than all of it makes the price negative, which no balance covers.
    const std::pair<int, int> prices[] = {{0, 30}, {1000, 27}, {10000, 0}, {10400, -1}};
    for (const auto& [discount, price] : prices) EXPECT_EQ(UIMessageBox_Chase::Price(discount), price) << discount;
    LocalObject()->status.blue_dia_dec_for_npc_tel = 10400;
    UIMessageBox_Chase::Open(1);
    EXPECT_LT(UIMessageBox_Chase::diamove_cost, 0);
    Tap("ImmediatelyMoveBtn");
    WaitFor("블루 다이아가 부족합니다.", 1);
    LocalObject()->status.blue_dia_dec_for_npc_tel = 0;

    // The boss of the meadow has no place in the town.
    UIMessageBox_Chase::Open(106);
    Tap("ImmediatelyMoveBtn");
    Step(3);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(UIWorldMap::instance);
    EXPECT_FALSE(Sees("ImmediatelyMoveBtn"));
}

// The canyon's wyrm spreads its wings well beyond its row's width: the instant move to it lands the player beside its
// body, clear of all that its model draws, from another map and on its own, with its top below the HUD's top row.
TEST_F(HudScenario, AnImmediateMoveToAWideBossLandsClearOfItsBody) {
    constexpr int kCanyon = 4;
    constexpr int kWyrm = 116;
    EnterWorld({.pcClass = 3, .level = 40});
    Server().Get<sandbox::Monsters>().areFrozen = true;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "from the town" : "in the canyon");
        Tap("Btn_WorldMap");
        Tap(fmt::format("Chapter1/{}", kCanyon));
        WaitFor("Lv.22 협곡 비룡 바르칸", 1);
        for (const Ref<UIAreaItem>& row : UIWorldMap::instance->npcList) {
            if (row->areaName->Text().ends_with("협곡 비룡 바르칸[-]")) Tap(row->GetNode().Find("Btn_Move"));
        }
        Tap("ImmediatelyMoveBtn");
        WaitUntil([] { return LocalPlayer()->nMapID() == kCanyon; }, "the canyon", 5);
        WaitUntilInWorld(*this);
        Step(3);
        Shared<ObjectData> wyrm;
        ObjectManager::instance->ForEachObject([&](const Shared<ObjectData>& one) {
            if (one->charID == kWyrm) wyrm = one;
        });
        ASSERT_TRUE(wyrm && wyrm->gameObject);
        Extent drawn;
        for (const Ref<SkinnedMesh>& mesh : wyrm->gameObject->GetAllInTree<SkinnedMesh>()) drawn.Add(mesh->Bounds());
        const Vec3 hero = LocalObject()->Position();
        const bool isWithin =
            hero.x > drawn.low.x && hero.x < drawn.high.x && hero.z > drawn.low.z && hero.z < drawn.high.z;
        EXPECT_FALSE(isWithin) << Format("({0:0.0}, {1:0.0}) in ({2:0.0}, {3:0.0})..({4:0.0}, {5:0.0})", hero.x, hero.z,
                                         drawn.low.x, drawn.low.z, drawn.high.x, drawn.high.z);
        const Ref<Camera> camera = CameraController::instance->gameCamera();
        const float tall = GetTable<XML_Npc_Table>()->Find(kWyrm)->dmguiheight * 0.01f;
        const float top = camera->WorldToScreen(wyrm->Position() + kUp * tall).y;
        EXPECT_LT(top, 0.8f * static_cast<float>(camera->PixelSize().y)) << "below the top row";
        EXPECT_GT(camera->WorldToScreen(hero).x - camera->WorldToScreen(wyrm->Position()).x, 40) << "on its right";
    }
}

// The move box belongs to the world map: when a death and a revival take the map away, the box goes with it, rather
// than stay with a walk that has no map to go to.
TEST_F(HudScenario, TheMoveBoxGoesWithTheWorldMap) {
    EnterMeadow(30);
    Tap("Btn_WorldMap");
    Tap("Chapter1/3");
    for (const Ref<UIAreaItem>& row : UIWorldMap::instance->npcList) {
        if (row->areaName->Text().ends_with("초원의 폭군 키메라[-]")) Tap(row->GetNode().Find("Btn_Move"));
    }
    ASSERT_TRUE(Sees("걸어서 이동"));

    Server().Get<sandbox::Combat>().Kill(ServerPlayer());
    WaitFor("안전 지역에서 부활", 3);
    Tap("안전 지역에서 부활");
    WaitUntil([] { return !LocalObject()->isDead(); }, "the revival", 5);
    Step(3);
    EXPECT_FALSE(UIWorldMap::instance);
    EXPECT_FALSE(Sees("걸어서 이동"));
    EXPECT_FALSE(UIMessageBox_Chase::goUIPopWnd);
}

// A revival at the safe area moves the player by a teleport row within his map, with nothing to load: that row's view
// (the plateau's and the canyon's turn the camera) says nothing about where the next load puts him or the camera. The
// instant move to the town's priest that follows lands him beside her as the town's camera sees them, rather than with
// her between him and that camera.
TEST_F(HudScenario, AnImmediateMoveAfterASafeAreaRevivalLandsBesideTheTownsperson) {
    EnterWorld({.level = 45});
    Server().Get<sandbox::Monsters>().areFrozen = true;
    // The plateau's and the canyon's entrances.
    for (const int entrance : {6, 5}) {
        SCOPED_TRACE(entrance);
        TeleportTo(entrance);
        Server().Get<sandbox::Combat>().Kill(ServerPlayer());
        WaitFor("안전 지역에서 부활", 3);
        Tap("안전 지역에서 부활");
        WaitUntil([] { return !LocalObject()->isDead(); }, "the revival", 5);
        Step(3);

        Tap("Btn_WorldMap");
        Tap("Chapter1/1");
        WaitFor("사제 세실", 1);
        for (const Ref<UIAreaItem>& row : UIWorldMap::instance->npcList) {
            if (row->areaName->Text() == "사제 세실") Tap(row->GetNode().Find("Btn_Move"));
        }
        Tap("ImmediatelyMoveBtn");
        WaitUntil([] { return LocalPlayer()->nMapID() == 1; }, "the town", 5);
        WaitUntilInWorld(*this);
        Step(3);
        const Vec3 priest = Server().world.Nearest(ServerPlayer(), kPriest)->position;
        const Vec3 hero = LocalObject()->Position();
        EXPECT_LT(Distance(Flat(hero), Flat(priest)), 3);
        const Ref<Camera> camera = CameraController::instance->gameCamera();
        EXPECT_GT(std::abs(camera->WorldToScreen(hero).x - camera->WorldToScreen(priest).x), 40) << "side by side";
    }
}

// The places of the scenery that turns see-through when it hides the player, within `reach` of `spot` on the ground.
std::vector<std::string> ObstaclesNear(Vec3 spot, float reach) {
    std::vector<std::string> near;
    for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
        const Node& node = collider->GetNode();
        const Vec3 at = node.Position();
        if (node.GetLayer() == Layer("Director") && glm::distance(Vec2(at.x, at.z), Vec2(spot.x, spot.z)) < reach)
            near.push_back(Format("({0:0.0}, {1:0.0})", at.x, at.z));
    }
    return near;
}

// The shadow-store and world-boss buttons lead from anywhere to the town, in tapping reach of the merchant and the
// herald.
TEST_F(HudScenario, TheShadowStoreAndWorldBossButtonsLeadToTheirTownsfolk) {
    EnterMeadow(30);
    struct Way {
        const char* button;
        int npc;
    };
    for (const Way& way : {Way{"Btn_ShadowStore", kShadowMerchant}, Way{"Btn_WorldBoss", kHerald}}) {
        SCOPED_TRACE(way.button);
        if (std::string(way.button) == "Btn_WorldBoss")
            UIGame::instance->GetNode().FindInTree("Btn_WorldBoss")->SetActive(true);
        Tap(way.button);
        WaitUntil([] { return LocalPlayer()->nMapID() == 1; }, "the town", 5);
        WaitUntilInWorld(*this);
        const sandbox::Npc* npc = Server().world.Nearest(ServerPlayer(), way.npc);
        ASSERT_TRUE(npc);
        const Shared<ObjectData> body = AwaitBody(npc->oid);
        EXPECT_LT(glm::distance(LocalObject()->gameObject->Position(), body->gameObject->Position()), 5.0f);
        // He lands beside the one he came to, as the camera sees them, not in front of that body.
        const Ref<Camera> camera = CameraController::instance->gameCamera();
        EXPECT_GT(std::abs(camera->WorldToScreen(LocalObject()->Position()).x -
                           camera->WorldToScreen(body->gameObject->Position()).x),
                  40)
            << "side by side";
        // The camera keeps its turn on a move within the town, so no scenery that could stand between it and the
        // one that the player came to see is near him.
        EXPECT_THAT(ObstaclesNear(body->gameObject->Position(), 6), testing::IsEmpty());
        TapCharacter(*body);
        if (way.npc == kHerald)
            WaitFor("화룡 카르낙", 1);
        else
            WaitUntil([] { return static_cast<bool>(UIShadowStore::instance); }, "the shadow store", 1);
        UIGameMenu::instance->Close_Window();
        TeleportTo(3);
    }
}

TEST_F(HudScenario, AWorldBossAndATimedMapAreEnteredAndLeftWhileNoticesAndChatShow) {
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) { hero.position = {62, 0, 25}; }});
    const Shared<ObjectData> herald = AwaitBody(Server().world.Nearest(ServerPlayer(), kHerald)->oid);
    TapCharacter(*herald);
    WaitFor("화룡 카르낙", 1);
    EXPECT_TRUE(Sees("LV 50 이상 입장"));
    EXPECT_TRUE(Sees("LV 40 이상 입장"));
    Tap("Btn_Enter1");
    WaitFor("입장할 수 있는 레벨이 아닙니다.", 1);
    Tap("Btn_Enter3");
    WaitUntil([] { return LocalPlayer()->nMapID() == kBossMaps; }, "the boss's map", 3);
    WaitUntilInWorld(*this);
    WaitFor("Modes/WorldBoss/WorldBoss", 1);
    // The plate counts down to the end of the boss's hours, when the player is sent back to the town.
    Step(1);
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    const int left =
        (HalcyraManager::instance->gameData.world_boss1_end - now.Hour()) * 3600 - now.Minute() * 60 - now.Second();
    EXPECT_EQ(Find("WorldBoss/Widget/TimeLeft")->Get<Label>()->Text(),
              Format("[ {0:D2} : {1:D2} ]", left / 60, left % 60));
    // The boss who was there before the player came does not call. One who falls and comes back calls as he
    // appears: the notice strip shows his portrait and copies the call into the chat.
    const auto hasCalled = [] {
        return std::ranges::any_of(ChatManager::instance->chatList(), [](const auto& line) {
            return line.type == CT_SYSTEM && line.msg.find("[모래 전갈 여왕 세르카]") != std::string::npos;
        });
    };
    Wait(1);
    EXPECT_FALSE(hasCalled());
    sandbox::Npc* boss = Server().world.Nearest(ServerPlayer(), kWorldBoss);
    ASSERT_TRUE(boss);
    // He comes once an hour: killed two minutes before the full hour, he is back at the full hour and not before.
    const DateTime serverNow = Server().Now();
    Server().SetNow(serverNow.Date().AddMinutes(serverNow.Hour() * 60 + 58));
    Server().Get<sandbox::Combat>().Kill(*boss);
    Wait(110);
    EXPECT_FALSE(hasCalled());
    EXPECT_FALSE(Server().world.Nearest(ServerPlayer(), kWorldBoss));
    WaitUntil(hasCalled, "the boss's call on his return", 15);
    EXPECT_EQ(Server().Now().Minute(), 0);

    // A timed map shows its clock, whose button leads out.
    Server().Get<sandbox::Buffs>().Give(ServerPlayer(), kTimedMapTicket);
    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), kTimedMap);
    WaitUntil([] { return !HalcyraManager::instance->IsInWorld(); }, "the loading page", 3);
    WaitUntilInWorld(*this);
    EXPECT_EQ(LocalPlayer()->nMapID(), kTimedMap);
    WaitFor("Clock/Btn_Exit", 1);
    Tap("Clock/Btn_Exit");
    WaitFor("타임던전에서 나가시겠습니까?", 1);
    Tap("YES_Btn");
    WaitUntil([] { return LocalPlayer()->nMapID() == 1; }, "the town", 3);
    WaitUntilInWorld(*this);

    // Notices go to the banner; chat lines to the chat line, masked before they leave.
    ServerPlayer().Send(sandbox::Packet(G2C_NOTICE).String("잠시 후 월드 보스가 나타납니다."));
    WaitFor("잠시 후 월드 보스가 나타납니다.", 2);
    BWFManager::instance->setWord("(바보\\.?)", "");
    ChatManager::instance->SendChat(CT_SIGHT, BWFManager::instance->convertWord("바보. 모두 안녕"));
    WaitFor("* 모두 안녕", 2);
    EXPECT_FALSE(Sees("바보"));
}

}  // namespace
}  // namespace halcyra::test
