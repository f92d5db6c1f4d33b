// What the field shows of play: effects, looks and forms, the camera, the bars, the music and the options.
#include "base/text.h"
#include "characters/char_animator.h"
#include "data/records/party_member.h"
#include "data/util/nodes.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/user_input.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/post_effect_camera.h"
#include "presentation/camera/shake_camera.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/char_events.h"
#include "presentation/effects/effect_pool.h"
#include "presentation/effects/meshes.h"
#include "presentation/effects/projectiles.h"
#include "presentation/looks/after_image_component.h"
#include "presentation/looks/model_parts.h"
#include "presentation/options/option_manager.h"
#include "presentation/screen/fade.h"
#include "presentation/sound/sound_manager.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/quests.h"
#include "scenarios/field_scenario.h"
#include "support/core/paths.h"
#include "ui/hud/panels/ui_player_info.h"
#include "ui/hud/panels/ui_target_info.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_tab_base.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

constexpr int kSlime = 101;
constexpr int kMeadowBoss = 106;
constexpr int kFox = 21;
constexpr int kFrostWyrm = 125;

constexpr int kCloak = 101001;
constexpr int kFever = 101010;
constexpr int kGuardianForm = 101020;
constexpr int kGoatCurse = 101030;
constexpr int kChariot = 101050;
constexpr int kCatapult = 101060;

class PresentationScenario : public FieldScenario {
protected:
    void EnterMeadow() { StandInMeadow({.level = 30}); }

    static CharAnimator& Hero() { return *LocalObject()->animator; }

    using FieldScenario::AwaitBody;
    // The name of the model that the player wears, once it has loaded.
    std::string AwaitBody() {
        WaitUntil([] { return LocalObject()->isLoadingComplete && Hero().Model(); }, "the body", 5);
        Step(2);
        return Hero().Model()->Name();
    }

    // The spot of the ground near the hero whose head point, two units up, comes nearest a place on the screen.
    Vec3 GroundBeneath(Vec2 place) {
        Vec3 spot = LocalObject()->Position();
        float nearest = std::numeric_limits<float>::max();
        for (float x = -40; x <= 40; x += 0.5f) {
            for (float z = -40; z <= 40; z += 0.5f) {
                const Vec3 ground = LocalObject()->Position() + Vec3(x, 0, z);
                const auto head = ProjectToLayout(*Camera::Main(), ground + kUp * 2.0f);
                if (head && glm::distance(*head, place) < nearest) {
                    nearest = glm::distance(*head, place);
                    spot = ground;
                }
            }
        }
        return spot;
    }

    // A scripted player sent to a spot, once the client shows his bar.
    Shared<PlayerData> StrangerAt(Vec3 spot, std::string_view name = "나그네") {
        sandbox::Player& stranger = Server().AddScriptedPlayer(std::string(name));
        Server().Get<sandbox::Teleports>().Send(stranger, ServerPlayer().zone, spot, 0);
        Shared<PlayerData> other;
        WaitUntil(
            [&] {
                for (const auto& [pid, player] : ObjectManager::instance->pcObjectList()) {
                    if (player->szName == name && player->objectData->gageBar) other = player;
                }
                return static_cast<bool>(other);
            },
            "the stranger's bar", 5);
        Step(2);
        return other;
    }

    void Give(int buff) {
        Server().Get<sandbox::Buffs>().Give(ServerPlayer(), buff);
        Step(3);
    }

    void Remove(int buff) {
        Server().Get<sandbox::Buffs>().Remove(ServerPlayer(), buff);
        Step(3);
    }

    static std::vector<std::shared_ptr<Material>> RimMaterials(const ObjectData& object) {
        std::vector<std::shared_ptr<Material>> materials;
        if (!object.animator || !object.animator->charEvent()) return materials;
        for (const auto& [material, saved] : object.animator->charEvent()->rimEffectList) materials.push_back(material);
        return materials;
    }

    static int CountBodies(std::string_view name) {
        int count = 0;
        for (const Ref<Animator>& body : LocalObject()->gameObject->GetAllInTree<Animator>(Node::Search::All)) {
            if (body->GetNode().Name() == name) ++count;
        }
        return count;
    }
};

TEST_F(PresentationScenario, FeverLeavesAfterImagesAndTurnsBack) {
    EnterMeadow();
    const std::string ownBody = AwaitBody();
    const auto materials = RimMaterials(*LocalObject());
    ASSERT_FALSE(materials.empty());
    const Color ownColor = Hero().charEvent()->rimEffectList.at(materials.front()).orgColor;

    Give(kFever);
    ASSERT_TRUE(Hero().motionBlur);
    EXPECT_TRUE(Hero().isFeverMode());
    EXPECT_EQ(materials.front()->MainColor(), kBlack);
    EXPECT_EQ(materials.front()->GetFloat("_Rim"), 3);
    Wait(0.5);
    EXPECT_GT(Hero().motionBlur->ImageCount(), 0u);

    // A hit in fever does not flash.
    Hero().StartRimEffect();
    Step();
    EXPECT_EQ(materials.front()->GetFloat("_Hit"), 0);

    Remove(kFever);
    EXPECT_FALSE(Hero().runningFeverMode);
    EXPECT_EQ(materials.front()->MainColor(), ownColor);
    WaitUntil([] { return Hero().motionBlur->ImageCount() == 0; }, "the after-images to fade", 3);
    EXPECT_FALSE(Hero().isFeverMode());
    EXPECT_EQ(Hero().Model()->Name(), ownBody);

    // Outside fever a hit flashes and settles back at 0.
    Hero().StartRimEffect();
    Step(2);
    EXPECT_NE(materials.front()->GetFloat("_Hit"), 0);
    Wait(0.3);
    EXPECT_EQ(materials.front()->GetFloat("_Hit"), 0);
}

// Screens hide the model in the bag and show it again, as a guardian box's result does.
TEST_F(PresentationScenario, HairKeepsItsTintWhenTheModelIsShownAgain) {
    StandInMeadow({.pcClass = 4, .level = 20});
    AwaitBody();
    std::shared_ptr<Material> hair;
    for (const Ref<SkinnedMesh>& mesh : Hero().Model()->GetAllInTree<SkinnedMesh>()) {
        if (Contains(ToLower(mesh->GetNode().Name()), "_hair_")) hair = mesh->GetMaterial();
    }
    ASSERT_TRUE(hair);
    const Color tint = hair->MainColor();
    ASSERT_NE(tint, kWhite);

    Hero().GetNode().SetActive(false);
    Step();
    Hero().GetNode().SetActive(true);
    Step();
    EXPECT_EQ(hair->MainColor(), tint);
}

TEST_F(PresentationScenario, ACloakIsHalfClearToItsWearerAndComesOff) {
    EnterMeadow();
    AwaitBody();
    const std::vector<Ref<SkinnedMesh>> meshes = LocalObject()->gameObject->GetAllInTree<SkinnedMesh>();
    ASSERT_FALSE(meshes.empty());
    std::vector<std::string> worn;
    worn.reserve(meshes.size());
    for (const Ref<SkinnedMesh>& mesh : meshes) worn.emplace_back(mesh->SharedMaterial()->GetShader().name);

    Give(kCloak);
    for (const Ref<SkinnedMesh>& mesh : meshes) {
        EXPECT_EQ(mesh->SharedMaterial()->GetShader().name, shaders::kCloaking);
        EXPECT_EQ(mesh->SharedMaterial()->GetFloat("_Alpha"), 0.5f);
    }

    Remove(kCloak);
    for (size_t i = 0; i < meshes.size(); ++i) EXPECT_EQ(meshes[i]->SharedMaterial()->GetShader().name, worn[i]);
    EXPECT_FALSE(LocalObject()->HasBuffState(BSF_CLOAKING));
}

TEST_F(PresentationScenario, EachFormAppearsAndFullyReverts) {
    EnterMeadow();
    const std::string ownBody = AwaitBody();
    // The sandbox keeps no guardians, so the player summons one here.
    LocalPlayer()->ChangeGuardian(kFox);
    ASSERT_TRUE(LocalPlayer()->guardianObject);

    const auto takesAndReverts = [&](int buff, std::string_view form) {
        SCOPED_TRACE(form);
        Give(buff);
        EXPECT_EQ(AwaitBody(), form);
        EXPECT_FALSE(LocalPlayer()->guardianObject);
        Remove(buff);
        EXPECT_EQ(AwaitBody(), ownBody);
        EXPECT_EQ(CountBodies(ownBody), 1);
        EXPECT_EQ(CountBodies(std::string(form)), 0);
        WaitUntil([] { return static_cast<bool>(LocalPlayer()->guardianObject); }, "the guardian's return", 5);
    };
    takesAndReverts(kGuardianForm, "Guardian_Fox");
    takesAndReverts(kGoatCurse, "Guardian_Goat");
    takesAndReverts(kCatapult, "Catapult");

    Give(kChariot);
    EXPECT_EQ(AwaitBody(), "Chariot");
    WaitUntil([] { return Hero().Model() && CommonUtil::FindChild(Hero().Model(), "Saddle"); }, "the saddle", 3);
    const Ref<Node> saddle = CommonUtil::FindChild(Hero().Model(), "Saddle");
    ASSERT_EQ(saddle->ChildCount(), 1);
    const Ref<Node> rider = saddle->Child(0);
    EXPECT_EQ(rider->Name(), ownBody);
    EXPECT_EQ(rider->LocalPosition(), kZero);
    EXPECT_TRUE(rider->Get<VehiclePlayer>());
    EXPECT_FALSE(rider->Get<Animator>()->Enabled());
    Remove(kChariot);
    EXPECT_EQ(AwaitBody(), ownBody);
    EXPECT_EQ(CountBodies(ownBody), 1);
    EXPECT_EQ(CountBodies("Chariot"), 0);
}

TEST_F(PresentationScenario, AFormThatEndsWhileItsBodyLoadsLeavesTheOwnBody) {
    EnterMeadow();
    const std::string ownBody = AwaitBody();
    auto& buffs = Server().Get<sandbox::Buffs>();
    buffs.Give(ServerPlayer(), kChariot);
    Step();
    buffs.Remove(ServerPlayer(), kChariot);
    Step(3);
    EXPECT_EQ(AwaitBody(), ownBody);
    Wait(1);
    EXPECT_EQ(Hero().Model()->Name(), ownBody);
    EXPECT_EQ(CountBodies(ownBody), 1);
    EXPECT_EQ(CountBodies("Chariot"), 0);
}

TEST_F(PresentationScenario, BodiesDissolveOutAtDeathAndInAfterATeleport) {
    EnterMeadow();
    AwaitBody();
    const Vec3 place = LocalObject()->Position() + kRight * 3.0f;
    const int oid = Server().world.Spawn(kSlime, ServerPlayer().zone, place).oid;
    const Shared<ObjectData> slime = AwaitBody(oid, 5);
    const auto materials = RimMaterials(*slime);
    ASSERT_FALSE(materials.empty());

    Server().Get<sandbox::Combat>().Kill(*Server().world.Find(oid));
    WaitUntil([&] { return slime->isDead(); }, "the death", 2);
    EXPECT_EQ(materials.front()->GetFloat(kHideValue), 0);
    WaitUntil([&] { return materials.front()->GetFloat(kHideValue) > 0.3f; }, "the dissolve", 5);
    // Brought back in the middle of its dissolve, the body is whole again and stays so.
    Server().Get<sandbox::Combat>().Revive(*Server().world.Find(oid));
    WaitUntil([&] { return !slime->isDead(); }, "the revival", 2);
    Step(2);
    EXPECT_EQ(materials.front()->GetFloat(kHideValue), 0);
    Wait(1.5);
    EXPECT_EQ(materials.front()->GetFloat(kHideValue), 0);

    // The own player comes in by a dissolve after a jump inside the map.
    const auto own = RimMaterials(*LocalObject());
    ASSERT_FALSE(own.empty());
    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), ServerPlayer().zone, place + kForward * 4.0f, 0);
    WaitUntil([&] { return own.front()->GetFloat(kHideValue) > 0.9f; }, "the body to vanish", 2);
    Wait(1.2);
    EXPECT_EQ(own.front()->GetFloat(kHideValue), 0);
}

// A jump inside the map puts the camera behind the player at once, at the turn and the distance that it had, however
// short the jump: followed over the ground between, as on a walk, the camera that follows him round (the camera
// option's default) turned with him, so that an instant move to a townsperson a few steps away looked at the two from
// another side.
TEST_F(PresentationScenario, AJumpInsideTheMapPutsTheCameraBehindThePlayerAtOnce) {
    EnterMeadow();
    AwaitBody();
    Step(30);
    const Node& view = Camera::Main()->GetNode();
    const float yaw = view.Yaw();
    const Vec3 behind = view.Position() - LocalObject()->gameObject->Position();
    for (const float across : {5.0f, -12.0f}) {
        SCOPED_TRACE(across);
        const Vec3 spot = LocalObject()->Position() + Normalized(Flat(view.Right())) * across;
        Server().Get<sandbox::Teleports>().Send(ServerPlayer(), ServerPlayer().zone, spot, 0);
        WaitUntil([&] { return Distance(Flat(LocalObject()->Position()), Flat(spot)) < 0.5f; }, "the jump", 2);
        Step();
        EXPECT_NEAR(std::remainder(view.Yaw() - yaw, 360.0f), 0, 0.1f);
        EXPECT_LT(Distance(view.Position() - LocalObject()->gameObject->Position(), behind), 0.3f);
        Wait(2);
        EXPECT_NEAR(std::remainder(view.Yaw() - yaw, 360.0f), 0, 0.1f);
    }
}

TEST_F(PresentationScenario, AMapChangeFadesAndChangesTheMusic) {
    EnterWorld({.level = 30});
    const auto music = [] {
        const auto& clip = SoundManager::instance->source_bgm->clip;
        return clip ? clip->name : std::string();
    };
    const std::string townMusic = music();
    ASSERT_FALSE(townMusic.empty());

    Server().Get<sandbox::Teleports>().Send(ServerPlayer(), kMeadow);
    float covered = 0;
    WaitUntil(
        [&] {
            const Ref<Fade> fade =
                PostEffectCamera::instance ? PostEffectCamera::instance->GetNode().Get<Fade>() : nullptr;
            if (fade) covered = std::max(covered, fade->scale);
            return LocalPlayer()->nMapID() == kMeadow && HalcyraManager::instance->checkStart();
        },
        "the meadow", 30);
    WaitUntilInWorld(*this);
    EXPECT_EQ(covered, 1);
    WaitUntil([&] { return music() != townMusic && !music().empty(); }, "the meadow's music", 5);
    const Ref<Fade> fade = PostEffectCamera::instance->GetNode().Get<Fade>();
    WaitUntil([&] { return fade->scale == 0; }, "the picture to show", 3);
}

TEST_F(PresentationScenario, BarsTakeTheirRelationColoursAndTheCameraOrbitsAndZooms) {
    EnterMeadow();
    AwaitBody();
    const Vec3 ahead = Ahead(3);
    const int oid = Server().world.Spawn(kSlime, ServerPlayer().zone, ahead).oid;
    sandbox::Player& stranger = Server().AddScriptedPlayer("나그네");
    Server().Get<sandbox::Teleports>().Send(stranger, ServerPlayer().zone, ahead + kRight * 2.0f, 0);
    WaitUntil(
        [oid] { return ObjectManager::instance->GetObject(oid) && ObjectManager::instance->GetObject(oid)->gageBar; },
        "the slime's bar", 5);
    const Shared<ObjectData> slime = ObjectManager::instance->GetObject(oid);
    LocalObject()->animator->SetUserSelectTargetData(slime);
    Step(3);

    const CameraController& camera = *CameraController::instance;
    const auto nameColour = [](const ObjectData& object) {
        return object.gageBar->Find("Name")->Get<Label>()->GetColor();
    };
    EXPECT_EQ(nameColour(*slime), camera.monsterLowLvColor);
    EXPECT_EQ(nameColour(*LocalObject()), camera.playerDefualtColor);
    Shared<PlayerData> other;
    WaitUntil(
        [&] {
            for (const auto& [pid, player] : ObjectManager::instance->pcObjectList()) {
                if (player->szName == "나그네" && player->objectData->gageBar) other = player;
            }
            return static_cast<bool>(other);
        },
        "the stranger's bar", 5);
    Step(2);
    EXPECT_EQ(nameColour(*other->objectData), camera.playerDefualtColor);
    EXPECT_NE(camera.playerDefualtColor, camera.monsterLowLvColor);

    // A drag with the right button turns the view about the player.
    const float yaw = Camera::Main()->GetNode().Yaw();
    UserInput::instance->Post(LookEvent{{300, 0}});
    Wait(0.5);
    EXPECT_GT(std::abs(Camera::Main()->GetNode().Yaw() - yaw), 10);
    const float away = glm::distance(Camera::Main()->GetNode().Position(), LocalObject()->Position());
    // A skill's zoom comes in, holds and goes back out.
    CameraController::instance->StartZoom({.during = 0.5f, .time = 0.2f, .scale = 0.6f});
    Wait(0.5);
    EXPECT_LT(camera.distanceScale, 1);
    EXPECT_LT(glm::distance(Camera::Main()->GetNode().Position(), LocalObject()->Position()), away);
    Wait(0.5);
    EXPECT_EQ(camera.distanceScale, 1);

    // Scenery between the camera and the player is drawn see-through while it stands there.
    const Ref<Node> pillar = Node::Create("Pillar");
    pillar->SetLayer(Layer("Director"));
    pillar->Add<BoxCollider>()->size = Vec3(2);
    const Ref<StaticMesh> stone = pillar->Add<StaticMesh>();
    pillar->SetPosition(Lerp(Camera::Main()->GetNode().Position(), LocalObject()->Position(), 0.5f));
    Step(3);
    EXPECT_EQ(stone->SharedMaterial()->GetShader().name, shaders::kObstacleHide);
    pillar->SetPosition(LocalObject()->Position() + kRight * 40.0f);
    Step(3);
    EXPECT_EQ(stone->SharedMaterial()->GetShader().name, shaders::kScenery);
}

// A name whose head stands beneath the map in the corner passes under it: it stays shown, drawn before the HUD.
TEST_F(PresentationScenario, ANameBeneathTheHudStaysShownUnderIt) {
    EnterMeadow();
    AwaitBody();
    const Rect map = Find("Map")->Get<Widget>()->WorldRect();
    const Vec2 middle = (map.min + map.max) / 2.0f;
    const Shared<PlayerData> other = StrangerAt(GroundBeneath(middle));

    const Ref<Node> bar = other->objectData->gageBar;
    const Ref<Label> name = bar->Find("Name")->Get<Label>();
    ASSERT_TRUE(map.Overlaps(name->WorldRect())) << "the name stands beneath the map";
    EXPECT_EQ(name->Text(), "나그네");
    EXPECT_EQ(bar->Get<Widget>()->Alpha(), 1);
    EXPECT_EQ(bar->LocalScale(), Vec3(1));
    EXPECT_LT(CameraController::instance->objectUIRoot->Get<Canvas>()->DrawLayer(),
              Find("Map")->GetInParents<Canvas>()->DrawLayer());
}

TEST_F(PresentationScenario, TheNamesOfTwoWhoStandOneBehindTheOtherDoNotCoverEachOther) {
    EnterMeadow();
    AwaitBody();
    // A hand's breadth beyond the player, as the camera looks: the two heads meet on screen.
    const Vec3 hero = LocalObject()->Position();
    Vec3 away = hero - Camera::Main()->GetNode().Position();
    away.y = 0;
    const Vec3 spot = hero + glm::normalize(away) * 0.2f;
    Step(2);
    const Vec3 ownBar = LocalObject()->gageBar->Position();
    const Shared<PlayerData> other = StrangerAt(spot);

    const auto nameOf = [](const ObjectData& data) { return data.gageBar->Find("Name")->Get<Label>()->WorldRect(); };
    const Rect own = nameOf(*LocalObject());
    const Rect theirs = nameOf(*other->objectData);
    ASSERT_LT(std::abs(own.Center().x - theirs.Center().x), own.Size().x) << "the two stand one behind the other";
    EXPECT_FALSE(own.Overlaps(theirs));
    EXPECT_GT(theirs.min.y, own.max.y + 6) << "the farther name stands above, a clear gap apart";
    EXPECT_EQ(LocalObject()->gageBar->Position(), ownBar) << "the player's own bar keeps its place";
}

// Two names side by side with less than a word's space between them would read as one name, so one rises over the
// other; farther apart they stay side by side.
TEST_F(PresentationScenario, TheNamesOfTwoWhoStandSideBySideDoNotRunTogether) {
    EnterMeadow();
    AwaitBody();
    const Vec3 hero = LocalObject()->Position();
    const Vec3 right =
        glm::normalize(Vec3(Camera::Main()->GetNode().Right().x, 0, Camera::Main()->GetNode().Right().z));
    const Shared<ObjectData> first = StrangerAt(hero + right * 3.0f, "나그네")->objectData;
    const auto nameOf = [](const ObjectData& data) { return data.gageBar->Find("Name")->Get<Label>()->WorldRect(); };
    const Rect firstName = nameOf(*first);
    const auto headOf = [&](Vec3 ground) { return ProjectToLayout(*Camera::Main(), ground + kUp * 2.0f)->x; };
    // The spot to the right of the first where the second's name, as wide, would begin `gap` after the first's.
    const auto spotAt = [&](float gap) {
        Vec3 spot = first->Position();
        while (headOf(spot) - headOf(first->Position()) < firstName.Size().x + gap) spot += right * 0.01f;
        return spot;
    };
    const Shared<ObjectData> second = StrangerAt(spotAt(2), "길손이")->objectData;
    ASSERT_NEAR(nameOf(*second).Size().x, firstName.Size().x, 2) << "two names as wide";
    EXPECT_FALSE(nameOf(*first).Overlaps(nameOf(*second)));
    EXPECT_GT(std::abs(nameOf(*first).Center().y - nameOf(*second).Center().y), firstName.Size().y / 2)
        << "the two names stand at different heights";

    const int pid = second->nPID;
    const Vec3 apart = spotAt(40);
    Server().Get<sandbox::Teleports>().Send(*Server().world.FindPlayer(pid), ServerPlayer().zone, apart, 0);
    const auto moved = [&] { return ObjectManager::instance->GetPlayer(pid)->objectData; };
    const auto across = [](Vec3 one, Vec3 other) { return glm::distance(Vec2(one.x, one.z), Vec2(other.x, other.z)); };
    WaitUntil([&] { return moved()->gageBar && across(moved()->Position(), apart) < 0.05f; }, "the move", 5);
    Step(2);
    EXPECT_NEAR(nameOf(*first).Center().y, nameOf(*moved()).Center().y, 1) << "far apart, side by side";
}

// The bars of those behind the camera all stand at one place out of sight, where none climbs over another.
TEST_F(PresentationScenario, TheBarsOfThoseBehindTheCameraStandAsideUnstacked) {
    EnterMeadow();
    AwaitBody();
    const Vec3 hero = LocalObject()->Position();
    const Vec3 eye = Camera::Main()->GetNode().Position();
    Vec3 back = eye - hero;
    back.y = 0;
    const Vec3 spot = Vec3(eye.x, hero.y, eye.z) + glm::normalize(back) * 6.0f;
    ASSERT_FALSE(ProjectToLayout(*Camera::Main(), spot + kUp * 2.0f)) << "the spot lies behind the camera";
    const Shared<PlayerData> first = StrangerAt(spot, "나그네");
    const Shared<PlayerData> second = StrangerAt(spot + Vec3(0.3f, 0, 0), "길손");

    const Vec3 aside = first->objectData->gageBar->Position();
    EXPECT_GT(std::abs(aside.x), kLayoutSize.x) << "out of sight";
    EXPECT_EQ(second->objectData->gageBar->Position(), aside);
}

// A bar given back when its body leaves is the one that the next comer takes, and the pool does not grow.
TEST_F(PresentationScenario, TheBarOfOneWhoLeftIsTakenByTheNextComer) {
    EnterMeadow();
    AwaitBody();
    const Vec3 spot = LocalObject()->Position() + Vec3(2, 0, 0);
    const Shared<PlayerData> first = StrangerAt(spot, "나그네");
    const Ref<Node> bar = first->objectData->gageBar;
    const int oid = first->objectData->nOID;
    const size_t bars = CameraController::instance->objectInfoList().size();

    Server().Leave(*Server().world.FindPlayer(first->nPID));
    WaitUntil([&] { return !ObjectManager::instance->GetObject(oid); }, "the stranger to go", 3);
    Step(2);
    EXPECT_EQ(bar->LocalScale(), kZero);
    const Shared<PlayerData> second = StrangerAt(spot, "길손");
    EXPECT_EQ(second->objectData->gageBar, bar);
    EXPECT_EQ(CameraController::instance->objectInfoList().size(), bars);
}

// A bar's lowest part stands at one height over the head, with or without its gauge: a name with no gauge under it
// comes down into the gauge's place, where it would stand over an empty band.
TEST_F(PresentationScenario, ANameWithNoGaugeUnderItStandsWhereTheGaugeWould) {
    EnterMeadow();
    AwaitBody();
    const Shared<ObjectData> other = StrangerAt(LocalObject()->Position() + Vec3(2, 0, 0))->objectData;
    const Ref<Node> bar = other->gageBar;
    const auto overHead = [&](std::string_view part) {
        const Vec3 head = other->Position() + kUp * (static_cast<float>(other->objHeight) * 0.01f);
        return bar->Find(part)->Get<Widget>()->WorldRect().min.y - ProjectToLayout(*Camera::Main(), head)->y;
    };
    ASSERT_EQ(bar->Find("Hp")->LocalScale(), kZero) << "another player shows no gauge";
    const float bare = overHead("Name");

    Hero().SetUserSelectTargetData(other);
    Step(3);
    ASSERT_EQ(bar->Find("Hp")->LocalScale(), Vec3(1)) << "the target shows its gauge";
    EXPECT_NEAR(bare, overHead("HpBack"), 4);
    EXPECT_GT(overHead("Name"), overHead("HpBack")) << "and its name above it";
}

// A bar that would fall under the player's own panel, over its power and gauges, is kept below it.
TEST_F(PresentationScenario, NoBarLiesUnderThePlayersOwnPanel) {
    EnterMeadow();
    AwaitBody();
    const Rect frame = UIPlayerInfo::instance->PanelRect();
    ASSERT_FALSE(frame.Empty());
    const Shared<ObjectData> other = StrangerAt(GroundBeneath(frame.Center()))->objectData;
    const Rect name = other->gageBar->Find("Name")->Get<Label>()->WorldRect();
    EXPECT_FALSE(name.Overlaps(frame));
    EXPECT_LT(name.max.y, frame.min.y) << "the name stands below the panel";
    EXPECT_GT(name.max.y, frame.min.y - 2 * name.Size().y) << "just below it";
}

// Two who stand one behind the other under the player's own panel: the farther one's name, which would rise into the
// panel, goes below the nearer one's instead of onto it.
TEST_F(PresentationScenario, NamesStackedUnderThePlayersOwnPanelHangBelowItApart) {
    EnterMeadow();
    AwaitBody();
    const Rect frame = UIPlayerInfo::instance->PanelRect();
    ASSERT_FALSE(frame.Empty());
    const Vec3 spot = GroundBeneath(Vec2(frame.max.x - 60, frame.min.y));
    Vec3 away = spot - Camera::Main()->GetNode().Position();
    away.y = 0;
    const Shared<ObjectData> near = StrangerAt(spot, "나그네")->objectData;
    const Shared<ObjectData> far = StrangerAt(spot + glm::normalize(away) * 0.3f, "길손이")->objectData;

    const auto nameOf = [](const ObjectData& data) { return data.gageBar->Find("Name")->Get<Label>()->WorldRect(); };
    const Rect nearName = nameOf(*near);
    const Rect farName = nameOf(*far);
    ASSERT_LT(std::abs(nearName.Center().x - farName.Center().x), nearName.Size().x) << "one behind the other";
    EXPECT_FALSE(nearName.Overlaps(frame));
    EXPECT_FALSE(farName.Overlaps(frame));
    EXPECT_LT(farName.max.y + 6, nearName.min.y) << "the farther name hangs below, a clear gap apart";
}

// A bar that would fall under the target panel is kept below its frame, and so is the target's own, whether it only
// grazes the frame's lower edge or would stand deep under the frame.
TEST_F(PresentationScenario, NoBarLiesHalfUnderTheTargetPanel) {
    EnterMeadow();
    AwaitBody();
    const auto strangerNamed = [&](std::string_view name, Vec3 spot) {
        sandbox::Player& stranger = Server().AddScriptedPlayer(std::string(name));
        Server().Get<sandbox::Teleports>().Send(stranger, ServerPlayer().zone, spot, 0);
        Shared<PlayerData> found;
        WaitUntil(
            [&] {
                for (const auto& [pid, player] : ObjectManager::instance->pcObjectList()) {
                    if (player->szName == name && player->objectData->gageBar) found = player;
                }
                return static_cast<bool>(found);
            },
            "the stranger's bar", 5);
        return found->objectData;
    };
    // Another player stands in plain view and is the target, so that the panel shows.
    const Shared<ObjectData> target = strangerNamed("길손", LocalObject()->Position() + Vec3(2, 0, 0));
    Hero().SetUserSelectTargetData(target);
    Step(3);
    const Ref<UITargetInfo> panel = UIGame::instance->GetNode().GetAllInTree<UITargetInfo>().front();
    const Rect frame = panel->ShownRect();
    ASSERT_FALSE(frame.Empty()) << "the panel shows the target";

    // The spot of the ground whose head point comes nearest the panel's middle.
    const Vec2 middle = frame.Center();
    Vec3 spot = LocalObject()->Position();
    float nearest = std::numeric_limits<float>::max();
    for (float x = -40; x <= 40; x += 0.5f) {
        for (float z = -40; z <= 40; z += 0.5f) {
            const Vec3 ground = LocalObject()->Position() + Vec3(x, 0, z);
            const auto place = ProjectToLayout(*Camera::Main(), ground + kUp * 2.0f);
            if (place && glm::distance(*place, middle) < nearest) {
                nearest = glm::distance(*place, middle);
                spot = ground;
            }
        }
    }
    const Shared<ObjectData> other = strangerNamed("나그네", spot);
    Step(2);
    const auto nameOf = [](const ObjectData& data) { return data.gageBar->Find("Name")->Get<Label>()->WorldRect(); };
    // Layouts have their origin in the middle of the screen.
    const Rect screen{-kLayoutSize / 2.0f, kLayoutSize / 2.0f};
    const Rect below = nameOf(*other);
    EXPECT_FALSE(below.Overlaps(panel->ShownRect()));
    EXPECT_LT(below.max.y, frame.min.y) << "the name stands below the frame";
    EXPECT_TRUE(screen.Overlaps(below)) << "and is still in view";
    EXPECT_EQ(other->gageBar->LocalScale(), Vec3(1));

    Hero().SetUserSelectTargetData(other);
    Step(3);
    ASSERT_EQ(panel->curTarget(), other);
    const Rect kept = nameOf(*other);
    EXPECT_TRUE(screen.Overlaps(kept)) << "the target's bar shows";
    EXPECT_LT(kept.max.y, panel->ShownRect().min.y) << "below the frame";
    EXPECT_TRUE(screen.Overlaps(nameOf(*target))) << "the former target's bar stands over its head again";

    // On the way from the first target to the spot under the panel's middle, the place where the top of its name
    // would just reach into the frame. Its bar, in plain view, stands where its head point puts it.
    const auto headOf = [](const ObjectData& data, Vec3 ground) {
        return ProjectToLayout(*Camera::Main(), ground + kUp * (static_cast<float>(data.objHeight) * 0.01f));
    };
    const float nameTop = nameOf(*target).max.y - headOf(*target, target->Position())->y;
    // Enough for the ground's rise and fall along the way.
    constexpr float kGraze = 12;
    const Vec3 from = target->Position();
    const int pid = target->nPID;
    const auto grazer = [&] { return ObjectManager::instance->GetPlayer(pid)->objectData; };
    const auto across = [](Vec3 one, Vec3 other) { return glm::distance(Vec2(one.x, one.z), Vec2(other.x, other.z)); };
    // A body comes to rest on the walkable ground next to its spot, so the spots are tried on until one reaches.
    constexpr float kLanding = 1.5f;
    for (float share = 0; share <= 1; share += 0.002f) {
        const Vec3 grazing = from + (spot - from) * share;
        if (headOf(*target, grazing)->y + nameTop <= frame.min.y + kGraze) continue;
        Server().Get<sandbox::Teleports>().Send(*Server().world.FindPlayer(pid), ServerPlayer().zone, grazing, 0);
        WaitUntil([&] { return grazer()->gageBar && across(grazer()->Position(), grazing) < kLanding; },
                  "the first target at the frame's edge", 5);
        Step(3);
        if (headOf(*grazer(), grazer()->Position())->y + nameTop > frame.min.y) break;
    }
    ASSERT_GT(headOf(*grazer(), grazer()->Position())->y + nameTop, frame.min.y)
        << "its name would reach into the frame";
    Hero().SetUserSelectTargetData(grazer());
    Step(3);
    ASSERT_EQ(panel->curTarget(), grazer());
    const Rect grazed = nameOf(*grazer());
    const float edge = panel->ShownRect().min.y;
    EXPECT_LT(grazed.max.y, edge) << "the target's name stands below the frame";
    EXPECT_GT(grazed.max.y, edge - 2 * kGraze) << "just below it, over the target's head";
}

// A tall body keeps its bar as its target, below the panel's frame and over the top of the body, where the bar still
// reads as standing over its head although it comes down by more than its own height.
TEST_F(PresentationScenario, ATallTargetKeepsItsBarBelowTheTargetPanel) {
    EnterMeadow();
    AwaitBody();
    const Ref<UITargetInfo> panel = UIGame::instance->GetNode().GetAllInTree<UITargetInfo>().front();
    const Shared<ObjectData> first = SpawnAhead(kFrostWyrm, 8);
    Hero().SetUserSelectTargetData(first);
    Step(3);
    const Rect frame = panel->ShownRect();
    ASSERT_FALSE(frame.Empty()) << "the panel shows the target";
    const float lift = static_cast<float>(first->objHeight) * 0.01f;
    ASSERT_GT(lift, 3) << "a tall body";
    Server().world.Remove(*Server().world.Find(first->nOID));
    Step(2);

    // The spot of the walkable ground whose head point comes nearest the middle of the frame's lower edge, a little
    // inside it.
    constexpr float kInside = 12;
    const Vec2 edge(frame.Center().x, frame.min.y + kInside / 2);
    const auto headOf = [&](Vec3 ground) { return ProjectToLayout(*Camera::Main(), ground + kUp * lift); };
    // A body whose head does not land there, as the hero turns to it, is tried again at the spot sought anew.
    const auto nearestSpot = [&] {
        Vec3 spot = LocalObject()->Position();
        float nearest = std::numeric_limits<float>::max();
        for (float x = -20; x <= 20; x += 0.25f) {
            for (float z = -20; z <= 20; z += 0.25f) {
                const auto ground = Navigation::Mesh().Sample(LocalObject()->Position() + Vec3(x, 0, z), 2);
                const auto head = ground ? headOf(*ground) : std::nullopt;
                // Anywhere along the middle half of the edge.
                if (!head || std::abs(head->x - edge.x) > frame.Size().x / 4) continue;
                if (std::abs(head->y - edge.y) < nearest) {
                    nearest = std::abs(head->y - edge.y);
                    spot = *ground;
                }
            }
        }
        return spot;
    };
    Shared<ObjectData> wyrm;
    const auto lands = [&] {
        const float y = headOf(wyrm->Position())->y;
        return y > frame.min.y && y < frame.min.y + kInside;
    };
    for (int tries = 0; tries < 5 && (!wyrm || !lands()); ++tries) {
        if (wyrm) Server().world.Remove(*Server().world.Find(wyrm->nOID));
        wyrm = AwaitBody(Server().world.Spawn(kFrostWyrm, ServerPlayer().zone, nearestSpot()).oid);
        Hero().SetUserSelectTargetData(wyrm);
        Step(3);
    }
    ASSERT_TRUE(lands()) << "the whole bar, over the head point, would stand in the frame";
    ASSERT_EQ(panel->curTarget(), wyrm);
    const Vec2 head = *headOf(wyrm->Position());
    const Vec2 feet = *ProjectToLayout(*Camera::Main(), wyrm->Position());

    const Rect name = wyrm->gageBar->Find("Name")->Get<Label>()->WorldRect();
    const Rect screen{-kLayoutSize / 2.0f, kLayoutSize / 2.0f};
    EXPECT_TRUE(screen.Overlaps(name)) << "the bar is drawn";
    for (const Rect& part : panel->ShownParts()) EXPECT_FALSE(name.Overlaps(part)) << "off what the panel draws";
    EXPECT_GT(name.min.y, head.y - 0.25f * (head.y - feet.y)) << "over the top of the body";
}

// Under the panel's frame hangs a short row of icons, the kinds of the wyrm that it shows. A bar that stands below
// the frame beside that row is under nothing that the panel draws, and keeps its place over the head.
TEST_F(PresentationScenario, ATargetsBarBesideTheRowUnderThePanelStaysOverItsHead) {
    EnterMeadow();
    AwaitBody();
    const Ref<UITargetInfo> panel = UIGame::instance->GetNode().GetAllInTree<UITargetInfo>().front();
    Shared<ObjectData> wyrm = SpawnAhead(kFrostWyrm, 8);
    Hero().SetUserSelectTargetData(wyrm);
    Step(3);
    const std::vector<Rect> parts = panel->ShownParts();
    ASSERT_GE(parts.size(), 2u) << "the frame and the row of the wyrm's kinds";
    const Rect frame = parts.front();
    Rect row = parts[1];
    for (const Rect& part : parts) {
        if (part != frame) row = row.Union(part);
    }
    ASSERT_LT(row.min.y, frame.min.y) << "the row hangs below the frame";
    ASSERT_LT(row.max.x, frame.Center().x) << "at its left";

    const float lift = static_cast<float>(wyrm->objHeight) * 0.01f;
    const auto headOf = [&](Vec3 ground) { return ProjectToLayout(*Camera::Main(), ground + kUp * lift); };
    const auto barOf = [](const ObjectData& data) {
        const Rect name = data.gageBar->Find("Name")->Get<Label>()->WorldRect();
        return name.Union(data.gageBar->Child(2)->Get<Widget>()->WorldRect());
    };
    // What the bar shows, from the point that it is placed at: over the head, unless something is in its way.
    const Rect bar = barOf(*wyrm);
    const Vec2 fromHead = bar.min - Vec2(wyrm->gageBar->Position());
    const Vec2 size = bar.Size();
    // Its top a little under the frame's lower edge, above the row's lower edge, and well clear of the row's right end
    // (more than the room that the bars keep from frames).
    constexpr float kClear = 16;
    const Vec2 wanted = Vec2(row.max.x + kClear, frame.min.y - kClear / 2 - size.y) - fromHead;
    const auto fits = [&](Vec2 head) {
        const Vec2 low = head + fromHead;
        const float top = low.y + size.y;
        return top < frame.min.y - kClear / 4 && top > row.min.y + kClear / 4 && low.x > row.max.x + kClear * 3 / 4 &&
               low.x + size.x < frame.max.x;
    };
    Server().world.Remove(*Server().world.Find(wyrm->nOID));
    Step(2);

    std::optional<Vec3> spot;
    float nearest = std::numeric_limits<float>::max();
    for (float x = -20; x <= 20; x += 0.25f) {
        for (float z = -20; z <= 30; z += 0.25f) {
            const auto ground = Navigation::Mesh().Sample(LocalObject()->Position() + Vec3(x, 0, z), 2);
            const auto head = ground ? headOf(*ground) : std::nullopt;
            if (head && fits(*head) && glm::distance(*head, wanted) < nearest) {
                nearest = glm::distance(*head, wanted);
                spot = *ground;
            }
        }
    }
    ASSERT_TRUE(spot);
    wyrm = AwaitBody(Server().world.Spawn(kFrostWyrm, ServerPlayer().zone, *spot).oid);
    Hero().SetUserSelectTargetData(wyrm);
    Step(3);
    ASSERT_EQ(panel->curTarget(), wyrm);
    const Rect shown = barOf(*wyrm);
    const Vec2 over = *headOf(wyrm->Position()) + fromHead;
    ASSERT_TRUE(shown.Overlaps(panel->ShownRect())) << "within the box that holds all the panel's parts";
    EXPECT_NEAR(shown.min.y, over.y, 1) << "the bar stands where its head point puts it";
    EXPECT_NEAR(shown.min.x, over.x, 1);
    for (const Rect& part : panel->ShownParts()) EXPECT_FALSE(shown.Overlaps(part));
}

// The frame that the target's bar keeps below is what the panel draws, the portraits that hang over the plates'
// edges included: one who stands a little below the panel keeps his bar over his head, under the plate, where the box
// that holds the panel's parts would hide it.
TEST_F(PresentationScenario, TheTargetsBarStandsJustBelowWhatThePanelDraws) {
    EnterMeadow();
    AwaitBody();
    Hero().SetUserSelectTargetData(StrangerAt(LocalObject()->Position() + Vec3(2, 0, 0), "길손")->objectData);
    Step(3);
    const Ref<UITargetInfo> panel = UIGame::instance->GetNode().GetAllInTree<UITargetInfo>().front();
    const auto rectOf = [&](std::string_view part) {
        return panel->GetNode().FindInTree(part)->Get<Widget>()->WorldRect();
    };
    // Another player without a guild or buffs: the plate and its portrait are all that the panel draws.
    ASSERT_LT(rectOf("Portrait").min.y, rectOf("Normal").min.y) << "the portrait hangs below the plate";
    const Rect frame = rectOf("Normal").Union(rectOf("Portrait"));
    EXPECT_EQ(panel->ShownRect(), frame);

    constexpr float kBelow = 45;
    const Shared<ObjectData> other = StrangerAt(GroundBeneath({frame.Center().x, frame.min.y - kBelow}))->objectData;
    Hero().SetUserSelectTargetData(other);
    Step(3);
    ASSERT_EQ(panel->curTarget(), other);
    const Rect name = other->gageBar->Find("Name")->Get<Label>()->WorldRect();
    const Rect screen{-kLayoutSize / 2.0f, kLayoutSize / 2.0f};
    EXPECT_TRUE(screen.Overlaps(name)) << "the bar is drawn";
    EXPECT_FALSE(name.Overlaps(panel->ShownRect()));
    EXPECT_GT(name.max.y, frame.min.y - 2 * kBelow) << "over his head";

    // A boss's plate has a larger portrait, which hangs further below.
    const int boss = Server().world.Spawn(kMeadowBoss, ServerPlayer().zone, Ahead(6)).oid;
    Hero().SetUserSelectTargetData(AwaitBody(boss, 5));
    Step(3);
    ASSERT_TRUE(panel->GetNode().Find("Boss")->Active());
    ASSERT_LT(rectOf("BossPortrait").min.y, rectOf("Boss").min.y);
    const Rect bossFrame = rectOf("Boss").Union(rectOf("BossPortrait"));
    EXPECT_EQ(panel->ShownRect().Union(bossFrame), panel->ShownRect());
}

// The guild of a targeted player reads as part of the panel: its mark and name stand on a tab under the frame that
// fits the name, and the tab goes with the guild.
TEST_F(PresentationScenario, TheTargetsGuildStandsOnATabThatFitsItsName) {
    EnterMeadow();
    AwaitBody();
    const Shared<PlayerData> other = StrangerAt(LocalObject()->Position() + Vec3(2, 0, 0));
    Hero().SetUserSelectTargetData(other->objectData);
    const Ref<UITargetInfo> panel = UIGame::instance->GetNode().GetAllInTree<UITargetInfo>().front();
    const Ref<Node> tab = panel->GetNode().Find("GuildTab");
    const Ref<Label> name = panel->GetNode().Find("GuildName")->Get<Label>();
    ASSERT_TRUE(tab && name);
    Step(2);
    EXPECT_FALSE(tab->Active()) << "a player outside any guild shows no tab";

    other->GID = 31;
    other->G_Rank = GR_KNIGHT;
    float lastWidth = 0;
    for (const std::string guild : {"별", "은빛여울 수호기사단"}) {
        other->G_Name = guild;
        Step(2);
        ASSERT_TRUE(tab->Active()) << guild;
        const Rect plate = tab->Get<Widget>()->WorldRect();
        const Rect text = name->WorldRect();
        EXPECT_LT(plate.min.x, text.min.x) << guild;
        EXPECT_GT(plate.max.x, text.min.x + name->TextSize().x) << guild;
        EXPECT_LT(plate.max.x, text.max.x) << guild << ": the tab ends with the name, not with the label's box";
        EXPECT_LE(plate.max.y, panel->GetNode().Find("Normal")->Get<Widget>()->WorldRect().min.y) << guild;
        EXPECT_GT(plate.Size().x, lastWidth) << guild;
        lastWidth = plate.Size().x;
    }
    other->G_Rank = GR_JOIN_REQUEST;
    Step(2);
    EXPECT_FALSE(tab->Active()) << "an applicant is not yet of the guild";
}

// Party, guild, the murderer's brand and the sides of a siege each colour a name; a name is never read as markup.
TEST_F(PresentationScenario, OtherPlayersNamesShowTheirRelationAndStayLiteral) {
    constexpr int kPkBrand = 101002;
    constexpr int kOwnGuild = 7;
    constexpr int kDefenders = 8;
    constexpr int kThirdGuild = 9;
    EnterMeadow();
    AwaitBody();
    const Vec3 ahead = Ahead(6);
    const std::vector<std::string> names = {"[ff0000]나그네", "동료", "길드원", "낙인", "수비대", "침입자"};
    for (size_t i = 0; i < names.size(); ++i) {
        sandbox::Player& stranger = Server().AddScriptedPlayer(names[i]);
        const Vec3 place = ahead + kRight * (static_cast<float>(i) * 1.6f - 4.0f);
        Server().Get<sandbox::Teleports>().Send(stranger, ServerPlayer().zone, place, 0);
        if (names[i] == "낙인") Server().Get<sandbox::Buffs>().Give(stranger, kPkBrand, 5);
    }
    std::map<std::string, Shared<PlayerData>> others;
    WaitUntil(
        [&] {
            for (const auto& [pid, player] : ObjectManager::instance->pcObjectList()) {
                if (player->objectData && player->objectData->gageBar) others[player->szName] = player;
            }
            return others.size() == names.size() + 1;
        },
        "the strangers' bars", 10);

    PlayerData& own = *LocalPlayer();
    own.GID = kOwnGuild;
    own.G_Rank = GR_MASTER;
    const auto partyMember = MakeShared<PartyMember>();
    partyMember->Member_PID = others.at("동료")->nPID;
    own.List_PartyMembers.push_back(partyMember);
    const auto joinGuild = [](PlayerData& player, int gid) {
        player.GID = gid;
        player.G_Rank = GR_KNIGHT;
        player.G_Name = "은빛";
    };
    joinGuild(*others.at("길드원"), kOwnGuild);
    joinGuild(*others.at("수비대"), kDefenders);
    joinGuild(*others.at("침입자"), kThirdGuild);
    Step(2);

    const CameraController& camera = *CameraController::instance;
    const auto nameLabel = [&](const std::string& name) {
        return others.at(name)->objectData->gageBar->Find("Name")->Get<Label>();
    };
    const Ref<Label> literal = nameLabel("[ff0000]나그네");
    EXPECT_EQ(literal->Text(), "[ff0000]나그네");
    EXPECT_EQ(literal->PlainText(), "[ff0000]나그네");
    const auto outsideSiege = std::vector<std::pair<std::string, Color>>{
        {"[ff0000]나그네", camera.playerDefualtColor}, {"동료", camera.playerPartyColor},
        {"길드원", camera.playerGulidColor},           {"낙인", Color(1, 0, 1)},
        {"수비대", camera.playerDefualtColor},         {"침입자", camera.playerDefualtColor},
    };
    for (const auto& [name, colour] : outsideSiege) EXPECT_EQ(nameLabel(name)->GetColor(), colour) << name;

    // In a siege the own guild keeps its colours, the defenders and everyone else take the sides' colours.
    GuildManager& guilds = *GuildManager::instance;
    guilds.curCastleData = MakeShared<CastleData>();
    guilds.curCastleData->Defense_GID = kDefenders;
    guilds.isPlayingCastle = true;
    Step(2);
    const auto inSiege = std::vector<std::pair<std::string, Color>>{
        {"길드원", camera.playerGulidColor},
        {"수비대", Color::FromRgb(0xdd44ff)},
        {"침입자", Color::FromRgb(0xff2424)},
        {"[ff0000]나그네", Color::FromRgb(0xff2424)},
    };
    for (const auto& [name, colour] : inSiege) EXPECT_EQ(nameLabel(name)->GetColor(), colour) << name;
    EXPECT_EQ(nameLabel("수비대")->Text(), "수비대");
    guilds.isPlayingCastle = false;
}

TEST_F(PresentationScenario, AProjectileSkillCastThirtyTimesShowsEachPartAndKeepsThePoolAndTheShakeInTheirLimits) {
    constexpr int kFireShell = 341;
    StandInMeadow({.pcClass = PC_GUNNER, .level = 30, .prepare = [](sandbox::Character& hero) {
                       hero.skills.push_back({.index = kFireShell, .level = 1});
                   }});
    AwaitBody();
    const Vec3 ahead = Ahead(5);

    Shared<ObjectData> target;
    const auto aliveTarget = [&] {
        if (target && !target->isDead() && ObjectManager::instance->GetObject(target->nOID)) return target;
        target = AwaitBody(Server().world.Spawn(kSlime, ServerPlayer().zone, ahead).oid, 5);
        return target;
    };
    int decals = 0, flights = 0, flashes = 0, shakes = 0, sounds = 0;
    size_t mostShells = 0;
    // How far a shot's shake throws the view, in world units across the screen (about 80 px at the rig's reach).
    const Ref<ShakeCamera> shaker = Scenes::FindComponent<ShakeCamera>();
    ASSERT_TRUE(shaker);
    const Vec3 rest = shaker->GetNode().LocalPosition();
    float farthestShake = 0;
    for (int cast = 0; cast < 30; ++cast) {
        const Shared<ObjectData> slime = aliveTarget();
        const auto rims = RimMaterials(*slime);
        Hero().SetUserSelectTargetData(slime);
        Hero().OnSkill(kFireShell);
        bool sawDecal = false, sawFlight = false, sawFlash = false, sawShake = false, sawSound = false;
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            sawDecal |= !Scenes::FindComponents<Decal>().empty();
            const size_t shells = Scenes::FindComponents<ProjectileObject>().size();
            sawFlight |= shells > 0;
            mostShells = std::max(mostShells, shells);
            for (const auto& rim : rims) sawFlash |= rim->GetFloat("_Hit") != 0;
            sawShake |= shaker->IsShaking();
            farthestShake = std::max(farthestShake, Length(shaker->GetNode().LocalPosition() - rest));
            for (const Ref<SoundSource>& source : Scenes::FindComponents<SoundSource>()) {
                sawSound |= source->GetNode().Name() == "OneshotAudio" && source->IsPlaying();
            }
        }
        decals += sawDecal;
        flights += sawFlight;
        flashes += sawFlash;
        shakes += sawShake;
        sounds += sawSound;
        Wait(0.3);
    }
    EXPECT_EQ(decals, 30);
    EXPECT_EQ(flights, 30);
    EXPECT_EQ(flashes, 30);
    EXPECT_EQ(shakes, 30);
    EXPECT_LT(farthestShake, 0.75f) << "a heavy hit's shake throws the fighters towards the screen's edge";
    EXPECT_EQ(sounds, 30);
    EXPECT_LE(mostShells, EffectPool::MAX_EFFECT_COUNT + 1);
}

// The two range options hide the marks of the own skills and of everybody else's.
TEST_F(PresentationScenario, TheRangeOptionsHideTheMarksOfTheirSkills) {
    constexpr int kFireShell = 341;
    EnterWorld({.pcClass = PC_GUNNER, .level = 30, .prepare = [](sandbox::Character& hero) {
                    hero.map = kMeadow;
                    hero.position = {110, 0, 98};
                    hero.skills.push_back({.index = kFireShell, .level = 1});
                }});
    Server().Get<sandbox::Monsters>().areFrozen = true;
    AwaitBody();
    const Shared<ObjectData> slime = AwaitBody(Server().world.Spawn(kSlime, ServerPlayer().zone, Ahead(5)).oid, 5);
    const auto marks = [] {
        std::vector<std::string> paths;
        for (const Ref<Decal>& decal : Scenes::FindComponents<Decal>()) {
            if (const auto effect = decal->GetNode().GetInParents<AutoDestroy>()) paths.push_back(effect->path);
        }
        return paths;
    };
    const auto castShows = [&] {
        Hero().SetUserSelectTargetData(slime);
        Hero().OnSkill(kFireShell);
        bool shown = false;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            shown |= !marks().empty();
        }
        Wait(2);
        return shown;
    };

    OptionManager& options = *OptionManager::instance;
    options.SetMySkillRangeViewOption(OptionManager::OFF);
    EXPECT_FALSE(castShows());
    options.SetMySkillRangeViewOption(OptionManager::ON);
    EXPECT_TRUE(castShows());

    WaitUntil([&] { return marks().empty(); }, "the marks to end", 5);
    options.SetTargetSkillRangeViewOption(OptionManager::OFF);
    slime->animator->charEvent()->ShowAttackRange(kFireShell, nullptr);
    Step();
    EXPECT_TRUE(marks().empty());
    options.SetTargetSkillRangeViewOption(OptionManager::ON);
    slime->animator->charEvent()->ShowAttackRange(kFireShell, nullptr);
    Step();
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_TRUE(marks().front().ends_with("_decal_n.prefab"));
}

// The options are set by taps on the options window, and are all there again in the next run.
TEST(OptionScenario, EveryOptionHasItsEffectAndSurvivesARestart) {
    const TempDir data;
    {
        Driver game({.dataDir = data.Path(), .skipPatch = true});
        EnterWorld(game, Hero{.level = 30});
        game.Tap("Btn_Menu");
        game.Tap("Btn_option");
        game.Tap("BaseOptionTabs/0");
        game.Tap("Shadow");
        game.Tap("SkillEffect");
        game.Tap("HitEffect");
        EXPECT_EQ(Graphics::instance->droppedTextureLevels, 2);
        EXPECT_FALSE(Graphics::instance->shadows);
        EXPECT_EQ(OptionManager::instance->UnitCount, 1);

        game.Tap("사운드");
        game.Find("Channel1/Volume")->Get<Slider>()->SetValue(0.3f);
        game.Tap("Channel3/Off");
        game.Step();
        EXPECT_FLOAT_EQ(SoundManager::instance->channels[SoundManager::BGM].volume, 0.3f);
        EXPECT_TRUE(SoundManager::instance->channels[SoundManager::VOICE].isOff);

        game.Tap("시스템");
        game.Tap("Whisper");
        game.Tap("SleepModeOptionTabs/2");
        game.Tap("HpPotionOptionTabs/0");
        game.Find("Sight")->Get<Slider>()->SetValue(0.5f);
        game.Step();
        EXPECT_EQ(OptionManager::instance->sleepTimeout, 300);
        EXPECT_EQ(OptionManager::instance->sightRange(), 22);
        // The sound settings are kept when the window closes.
        game.Tap("Btn_Close");
        game.Step(2);
    }

    Driver game({.dataDir = data.Path(), .skipPatch = true});
    EnterWorld(game, Hero{.level = 30});
    const OptionManager& options = *OptionManager::instance;
    EXPECT_EQ(options.GetGraphicOption(OptionManager::BASEOPTION), 0);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::SKILLEFFECTOPTION), 0);
    EXPECT_EQ(options.GetGraphicOption(OptionManager::HITEFFECTOPTION), 0);
    EXPECT_EQ(Graphics::instance->droppedTextureLevels, 2);
    EXPECT_FALSE(Graphics::instance->shadows);
    EXPECT_EQ(options.UnitCount, 1);
    EXPECT_EQ(options.GetSystemOption(OptionManager::WHISPEROPTION), 1);
    EXPECT_EQ(options.GetSystemOption(OptionManager::HPPOTIONOPTION), 0);
    EXPECT_EQ(options.sleepTimeout, 300);
    EXPECT_EQ(options.sightRange(), 22);
    EXPECT_FLOAT_EQ(SoundManager::instance->channels[SoundManager::BGM].uiVolume, 0.3f);
    EXPECT_TRUE(SoundManager::instance->channels[SoundManager::VOICE].isOff);

    // With the effects of skills off, an animation's effect makes nothing.
    const auto effectsNow = [] {
        return std::ranges::count_if(Scenes::FindComponents<AutoDestroy>(), [](const Ref<AutoDestroy>& effect) {
            return effect->path.find("slam") != std::string::npos;
        });
    };
    const auto before = effectsNow();
    LocalObject()->animator->charEvent()->RunEffect(
        R"({"sourceName":"Assets/Design/Fx/Prefabs/Skill_Eff/Slam.prefab","size":"1"})");
    game.Step();
    EXPECT_EQ(effectsNow(), before);
    LocalObject()->animator->charEvent()->RunEffectObject(
        R"({"sourceName":"Assets/Design/Fx/Prefabs/Skill_Eff/Slam.prefab","size":"1"})");
    game.Step();
    EXPECT_EQ(effectsNow(), before + 1);

    // The window shows them as they were left.
    game.Tap("Btn_Menu");
    game.Tap("Btn_option");
    EXPECT_TRUE(game.Find("BaseOptionTabs/0")->Get<UITabBase>()->IsChecked());
    EXPECT_FALSE(game.Find("Shadow")->Get<UITabBase>()->IsChecked());
    game.Tap("시스템");
    EXPECT_EQ(game.Find("SightMetres")->Get<Label>()->Text(), "22m");
    EXPECT_TRUE(game.Find("SleepModeOptionTabs/2")->Get<UITabBase>()->IsChecked());
    game.Tap("사운드");
    EXPECT_FLOAT_EQ(game.Find("Channel1/Volume")->Get<Slider>()->Value(), 0.3f);
    EXPECT_TRUE(game.Find("Channel3/Off/Mute")->Active());
}

// The village folk stand clear of the HUD's left corner, the stick and the side lists, where the camera frames the hero
// as he arrives and where the quest row walks him to the chief.
TEST_F(PresentationScenario, NoTownsmanStandsOnTheStickOrTheSideListsOfTheVillage) {
    constexpr int kChiefsQuest = 4;
    constexpr int kChiefsStep = 1;
    EnterWorld(
        {.level = 5, .prepare = [](sandbox::Character& hero) { sandbox::GiveQuest(hero, kChiefsQuest, kChiefsStep); }});
    const auto expectClear = [&](std::string_view where) {
        for (const char* control : {"Stick", "Side"}) {
            const Rect hud = Find(control)->Get<Widget>()->WorldRect();
            for (const auto& [oid, townsman] : ObjectManager::instance->objectList()) {
                if (!townsman->isNPC || !townsman->gageBar) continue;
                const auto feet = ProjectToLayout(*Camera::Main(), townsman->Position());
                EXPECT_FALSE(feet && hud.Contains(*feet)) << townsman->szName << " stands on " << control << where;
                EXPECT_FALSE(hud.Overlaps(townsman->gageBar->Find("Name")->Get<Label>()->WorldRect()))
                    << townsman->szName << "'s name lies under " << control << where;
            }
        }
    };
    Wait(2);
    expectClear(" on the arrival");
    UIGameMenu::instance->OpenMenu(UI_TYPE::QUEST);
    Step(2);
    Tap("이동");
    WaitFor("OK_Btn", 60);
    Step(2);
    expectClear(" beside the chief");
}

}  // namespace
}  // namespace halcyra::test
