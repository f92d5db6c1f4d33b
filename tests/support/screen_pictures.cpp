#include "support/screen_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/boxes/ui_emegency_message_box.h"
#include "app/boxes/ui_forced_warnning.h"
#include "app/boxes/ui_reconnect_box.h"
#include "app/boxes/ui_server_check.h"
#include "app/halcyra_manager.h"
#include "base/checked.h"
#include "base/error.h"
#include "base/format.h"
#include "base/text.h"
#include "base/type_name.h"
#include "characters/char_animator.h"
#include "characters/walking.h"
#include "data/records/account_manager.h"
#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/tables/attribute_keys.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "data/tables/item_table.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/quest_table.h"
#include "data/tables/spawn_tables.h"
#include "data/tables/table_set.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/animation/animator.h"
#include "engine/platform/user_input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/orbit_rig.h"
#include "engine/render/skinned_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/world_follower.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/dungeons/dungeon_battle_solo.h"
#include "modes/dungeons/raid_dungeon.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "net/network_send.h"
#include "net/protocol/guild_protocols.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "presentation/effects/char_events.h"
#include "presentation/options/option_manager.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/castles.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/guardians.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/party.h"
#include "sandbox/features/pk.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/raid.h"
#include "sandbox/features/runes.h"
#include "sandbox/features/system_guides.h"
#include "sandbox/features/teleports.h"
#include "sandbox/features/trade.h"
#include "support/core/logged_errors.h"
#include "support/core/packed_content.h"
#include "support/driver.h"
#include "support/enter_world.h"
#include "support/guardian_stage.h"
#include "ui/hud/controls/ui_message_box_revival.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "ui/hud/damage_text_type.h"
#include "ui/hud/maps/ui_message_box_chase.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "ui/hud/panels/ui_player_info.h"
#include "ui/hud/panels/ui_target_char_status.h"
#include "ui/hud/panels/ui_target_info.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_damage_text_item.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_world_map.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_decomposition.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_grade_up.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_levelup.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_register.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_summon.h"
#include "ui/screens/blacksmith/directions/ui_direction_item_page.h"
#include "ui/screens/blacksmith/directions/ui_direction_rune_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/blacksmith/workshop_tab.h"
#include "ui/screens/dungeons/ui_battle_solo.h"
#include "ui/screens/dungeons/ui_challenge_town.h"
#include "ui/screens/dungeons/ui_dungeon_count.h"
#include "ui/screens/dungeons/ui_dungeon_result.h"
#include "ui/screens/dungeons/ui_pvp_result.h"
#include "ui/screens/dungeons/ui_raid_result.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"
#include "ui/screens/guardians/ui_guardian_book_item.h"
#include "ui/screens/guardians/ui_guardian_card_list_item.h"
#include "ui/screens/guardians/ui_guardian_collection_result.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guild/ui_castle.h"
#include "ui/screens/guild/ui_castle_buff_store.h"
#include "ui/screens/guild/ui_castle_playing_board.h"
#include "ui/screens/guild/ui_guild_invite_msg_box.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_raid_result.h"
#include "ui/screens/items/bag/auto_equip.h"
#include "ui/screens/items/ui_costume.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/screens/items/ui_item_popup_info.h"
#include "ui/screens/items/ui_potion_store.h"
#include "ui/screens/items/ui_random_box_guadian_result.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/screens/items/ui_shadow_store.h"
#include "ui/screens/items/ui_store.h"
#include "ui/screens/progress/ui_achieve_garde_up_result.h"
#include "ui/screens/progress/ui_destroy_quest_result.h"
#include "ui/screens/progress/ui_open_event_package.h"
#include "ui/screens/progress/ui_quest_reward.h"
#include "ui/screens/progress/ui_quest_top.h"
#include "ui/screens/progress/ui_rune.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/screens/social/ui_message_box_party.h"
#include "ui/screens/social/ui_message_box_party_tel.h"
#include "ui/screens/social/ui_party_recall_msg_box.h"
#include "ui/screens/social/ui_trade.h"
#include "ui/screens/social/ui_trade_ask_box.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box.h"
#include "ui/shell/ui_message_box_ingame.h"
#include "ui/shell/ui_message_box_money.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_message_box_notice.h"
#include "ui/shell/ui_message_box_string_check.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "ui/shell/ui_message_small_box_two_button.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_receive.h"
#include "world/guild/guild_manager.h"
#include "world/loot/item_drop_item.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// High enough that no screen is shut behind a level.
constexpr int kPicturedLevel = 50;
constexpr int kPicturedClass = 1;
// Opening tweens and fades are over by then.
constexpr double kSettleSeconds = 1;
// Into the guardian grade-up's show, past the moment its card turns into the next grade's and before its end.
constexpr double kTurnedCardSeconds = 2;
// Long enough for the news strip to show every line that a box of eleven cards brought.
constexpr double kNewsSeconds = 180;
// Far enough into a cut scene that its first shot has faded in.
constexpr double kIntoCutSceneSeconds = 3;
// Rows of lists are pooled copies; they are seen in the screens that list them.
constexpr std::string_view kRowFolder = "UI/UIItem/";

// Hears the calls of functions that are still to be written, which warn only the first time and then log quietly.
class NotBuiltCalls {
public:
    NotBuiltCalls()
        : listener_([this](LogLevel, std::string_view line) {
              if (!line.starts_with(kPrefix)) return;
              std::lock_guard lock(mutex_);
              calls_.emplace_back(line.substr(kPrefix.size()));
          }) {}

    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }

private:
    static constexpr std::string_view kPrefix = "NotBuilt: ";

    std::mutex mutex_;
    std::vector<std::string> calls_;
    LogListener listener_;
};

// A skill's button counts its cool-down in whole seconds, and so reads "0" through the last one, a moment a player
// hardly sees, before the button flashes ready: the album waits both out rather than picture them.
constexpr double kLastCooldownSecond = 1.5;
constexpr double kReadyFlashSeconds = 0.5;
bool ShowsLastCooldownSecond() {
    if (!UIGame::instance) return false;
    return std::ranges::any_of(UIGame::instance->GetNode().GetAllInTree<UISkillSlot>(),
                               [](const Ref<UISkillSlot>& slot) {
                                   const Ref<Label> label = slot->cooltimeLabel;
                                   return label && label->GetNode().Active() && label->Text() == "0";
                               });
}

// A number over a body fades out in its last third of a second, and once it is half gone it reads as a smudge drawn
// on whatever stands behind it.
constexpr double kNumberFadeSeconds = 0.4;
constexpr float kFadedNumberAlpha = 0.7f;
bool ShowsFadedNumber() {
    if (!UIGame::instance) return false;
    return std::ranges::any_of(UIGame::instance->GetNode().GetAllInTree<UIDamageTextItem>(),
                               [](const Ref<UIDamageTextItem>& item) {
                                   const auto labels = item->GetNode().GetAllInTree<Label>();
                                   return std::ranges::any_of(labels, [](const Ref<Label>& label) {
                                       return label->GetNode().Active() && label->Alpha() < kFadedNumberAlpha;
                                   });
                               });
}

void WaitOutFadedNumbers(Driver& game) {
    for (double waited = 0; waited < kNumberFadeSeconds && ShowsFadedNumber(); waited += Player::kFrameSeconds) {
        game.Step();
    }
}

// Where the game's time stands still, the picture is taken as it is.
void WaitOutLastCooldownSecond(Driver& game) {
    if (!ShowsLastCooldownSecond()) return;
    for (double waited = 0; waited < kLastCooldownSecond && ShowsLastCooldownSecond();
         waited += Player::kFrameSeconds) {
        game.Step();
    }
    if (!ShowsLastCooldownSecond()) game.Wait(kReadyFlashSeconds);
}

class Album {
public:
    Album(std::filesystem::path folder, std::ostream& report) : folder_(std::move(folder)), report_(report) {
        std::filesystem::create_directories(folder_);
    }

    void Take(Driver& game, std::string_view name) {
        WaitOutLastCooldownSecond(game);
        game.Shot(folder_ / fmt::format("{}.png", name));
        report_ << "wrote " << name << ".png\n";
        ++written_;
        NoteErrors(name);
    }

    void Skip(std::string_view name, std::string_view why) {
        report_ << "skipped " << name << ": " << why << '\n';
        ++skipped_;
    }

    void Note(std::string_view name, std::string_view text) { report_ << "note on " << name << ": " << text << '\n'; }

    // Errors go to the report under the picture they belong to, and fail the run.
    void NoteErrors(std::string_view during) {
        for (const std::string& line : errors_.Take()) {
            report_ << "error during " << during << ": " << line << '\n';
            failed_ = true;
        }
    }

    void Fail(std::string_view during, std::string_view why) {
        report_ << "failed " << during << ": " << why << '\n';
        failed_ = true;
    }

    bool Finish() {
        report_ << fmt::format("{} pictures in {}, {} skipped{}\n", written_, folder_.string(), skipped_,
                               failed_ ? ", with failures" : "");
        return !failed_;
    }

private:
    std::filesystem::path folder_;
    std::ostream& report_;
    LoggedErrors errors_;
    int written_ = 0;
    int skipped_ = 0;
    bool failed_ = false;
};

// Runs one part of the walk; a page that cannot be reached ends that part, not the run.
template <class Walk>
void Attempt(Album& album, std::string_view part, Walk walk) {
    try {
        walk();
    } catch (const std::exception& failure) {
        album.Fail(part, failure.what());
    }
    album.NoteErrors(part);
}

void WaitForCutScene(Driver& game) {
    game.WaitUntil(
        [] {
            const auto timelines = Scenes::FindComponents<Timeline>();
            return std::ranges::any_of(timelines, [](const Ref<Timeline>& timeline) { return timeline->IsPlaying(); });
        },
        "a cut scene");
    game.Wait(kIntoCutSceneSeconds);
}

// A new account from the download to its first character, each page as it comes, then the opening in the town. Its
// character list is empty, so the list is pictured in an account that has played (below).
void PictureStartUp(Album& album) {
    Driver game;
    while (true) {
        game.WaitUntil(
            [&] {
                return game.Sees("Connect/ConnectButton") || game.Sees("ConsentBox") || game.Sees("SignIn/Guest") ||
                       game.Sees("Agree");
            },
            "the next page of the start-up");
        game.Wait(kSettleSeconds);
        if (game.Sees("Connect/ConnectButton") && !AccountManager::instance->gameserverList.empty()) break;
        if (game.Sees("ConsentBox")) {
            album.Take(game, "start-download");
            game.Tap("Download");
        } else if (game.Sees("SignIn/Guest")) {
            album.Take(game, "start-sign-in");
            game.Tap("SignIn/Guest");
        } else if (game.Sees("Agree")) {
            album.Take(game, "start-terms");
            for (const char* step : {"Service", "Privacy", "Agree"}) game.Tap(step);
        }
    }
    album.Take(game, "start-servers");
    game.Tap("Connect/ConnectButton");
    game.WaitFor("게임 시작");
    game.Wait(kSettleSeconds);
    game.Tap("NewCharacter");
    game.Wait(kSettleSeconds);
    album.Take(game, "start-classes");
    game.Tap("다음");
    game.Wait(kSettleSeconds);
    album.Take(game, "start-create");
    game.Tap("캐릭터 생성");
    game.Tap("NameInput");
    game.Type(Format("모험가{0}", AccountManager::instance->userUID));
    game.Wait(kSettleSeconds);
    album.Take(game, "start-name");
    game.Tap("ConfirmName");
    WaitForCutScene(game);
    album.Take(game, "opening");
    WaitUntilInWorld(game);
}

// A character that has not played the intro starts it from the class-tree list, the other character list, on an account
// of its own.
void PictureIntro(Album& album) {
    Driver game({.skipPatch = true, .classTree = true});
    ReachConnectPage(game);
    AddHero(game,
            {.name = "새내기", .pcClass = kPicturedClass, .prepare = [](sandbox::Character& c) { c.tutorial = 0; }});
    AddHero(game, {.name = "푸른방패", .pcClass = PC_EXILESS, .level = 24});
    AddHero(game, {.name = "달그림자", .pcClass = PC_EDGEWALKER, .level = 27});
    game.Tap("Connect/ConnectButton");
    game.WaitFor("게임 시작");
    game.Wait(kSettleSeconds);
    album.Take(game, "start-class-tree");
    game.Tap("게임 시작");
    game.WaitUntil([] { return TutorialManager::instance && TutorialManager::instance->currentCutScene(); },
                   "the intro");
    game.Wait(kIntoCutSceneSeconds);
    album.Take(game, "intro");
}

// Fights that the hero has been in over the last days, for the PK window: four adventurers it beat and three that beat
// it, the newest first, enough to fill the window's list.
void RecordPastFights(const sandbox::GameServer& server, sandbox::Character& hero) {
    struct Fight {
        int pid;
        int kind;
        const char* name;
        PC_CLASS pcClass;
        int64_t secondsAgo;
    };
    constexpr Fight kFights[] = {{910001, 1, "초보사냥꾼", PC_GUNNER, 600},
                                 {910002, 0, "검은바람", PC_EDGEWALKER, 5'400},
                                 {910003, 1, "붉은망토", PC_SOULEATER, 86'400},
                                 {910004, 1, "달빛창", PC_LANCER, 2 * 86'400 + 7'200},
                                 {910005, 0, "철벽수호", PC_EXILESS, 3 * 86'400 + 1'800},
                                 {910006, 1, "떠돌이사수", PC_GUNNER, 5 * 86'400 + 3'600},
                                 {910007, 0, "잿빛낫", PC_SOULEATER, 6 * 86'400 + 7'200}};
    const int64_t now = server.WireNow();
    for (const Fight& fight : kFights) {
        sandbox::Pk::LogOf(hero).records.push_back({.pid = fight.pid,
                                                    .kind = fight.kind,
                                                    .name = fight.name,
                                                    .pcClass = fight.pcClass,
                                                    .time = now - fight.secondsAgo});
    }
}

// The maps and the screens are shown with a level 50 character in its starting gear, standing in the town.
// It is part of the way to its next level, so that the experience bars and their figures are not all empty.
constexpr int kPicturedExp = 43'620;

void EnterWithHero(Driver& game, std::function<void(sandbox::Character&)> prepare = {}) {
    EnterWorld(game, Hero{.pcClass = kPicturedClass,
                          .level = kPicturedLevel,
                          .prepare = [&game, prepare = std::move(prepare)](sandbox::Character& character) {
                              character.exp = kPicturedExp;
                              RecordPastFights(game.Servers().game, character);
                              if (prepare) prepare(character);
                          }});
    game.Wait(kSettleSeconds);
}

// The guardians that the hero of the screens has raised: four of the nine collections are complete, the others lack
// one or more, and the book shows held and missing guardians side by side, each at a level of its own: the fox at the
// top level, ready for the grade-up that its show pictures, the others on their way to the next.
struct HeldGuardian {
    int index;
    int level;
    int exp;
};
constexpr HeldGuardian kHeldGuardians[] = {{11, 4, 60}, {21, 30, 0}, {31, 6, 300}, {61, 8, 900}, {85, 12, 1800}};
// The festival outfit of the pictured class, beside the weapon look that every character starts with. The hero wears
// it with costumes shown, so the world, the bag, the results and the wardrobe's stand all show the same look.
constexpr int kHeldOutfit = 502;
// The canyon's collection, of the golem and the drake.
constexpr int kCompletedCollection = 3;
constexpr int64_t kHeldOutfitUid = 950502;
// A second spear of the grade that the bag holds one of at its highest level, so that the two can be composed.
constexpr int kSecondSpear = 38;
constexpr int kSecondSpearLevel = 30;
constexpr int64_t kSecondSpearUid = 950038;
// Its one random option line, as the second grade draws one for a weapon.
constexpr std::string_view kSecondSpearOption = "a_physical_dmg";
constexpr int kSecondSpearOptionValue = 7;
// A legendary spear that the hero has grown to its highest level and keeps for its promotion, with the four option
// lines of its grade.
constexpr int kLegendarySpear = 41;
constexpr int kLegendarySpearLevel = 30;
constexpr int64_t kLegendarySpearUid = 950039;
// The level of the signature skill on the hero's best spear.
constexpr int kBestSpearSkillLevel = 4;
// The first choice of the automatic potions, the lowest share of health or mana.
constexpr int kLowestPotionMark = 0;

// The runes that the hero has raised, each to a level of its own: the first type's tree lit and on its way up.
struct HeldRune {
    int index;
    int level;
};
constexpr HeldRune kHeldRunes[] = {{1, 2}, {2, 1}, {3, 1}, {7, 3}};

// What the hero has gathered on its way: cards of the guardians it holds beside the starting goat card (a card of a
// guardian that it lacks would be registered by the first screen that offers it), crafting materials, enough for three
// pairs of the knight's boots and short of the rest, quest boosters, tower tickets and rune stones for a raise or two.
struct GatheredItem {
    int64_t uid;
    int index;
    int count;
};
constexpr int kQuestBooster = 15204;
constexpr int kTowerTicket = 13072;
constexpr int kRuneStone = 13091;
// Besides the festival outfit, the pictured class's snowfield outfit, guard's dress, desert outfit and frost and ember
// spears, bought in the wardrobe's store.
constexpr int kHeldWinterOutfit = 507;
constexpr int kHeldGuardDress = 522;
constexpr int kHeldFrostSpear = 517;
constexpr int kHeldDesertOutfit = 527;
constexpr int kHeldEmberSpear = 532;
constexpr GatheredItem kGatheredItems[] = {{950601, 12021, 2},
                                           {950604, 12031, 3},
                                           {950605, 12061, 1},
                                           {950606, 12085, 3},
                                           {950602, 10301, 30},
                                           {950603, 10222, 15},
                                           {950607, kQuestBooster, 3},
                                           {950608, kTowerTicket, 3},
                                           {950609, kRuneStone, 8},
                                           {950507, kHeldWinterOutfit, 1},
                                           {950522, kHeldGuardDress, 1},
                                           {950517, kHeldFrostSpear, 1},
                                           {950527, kHeldDesertOutfit, 1},
                                           {950532, kHeldEmberSpear, 1}};

// The infinity tower's first floor is behind the hero, who stands before its second: its floor list shows a cleared
// floor and its window the floor that the hero climbs next, with tickets to sweep what is cleared. The honor tower's
// climb has not begun, so that its map is pictured in the first floor's duel.
constexpr int kReachedInfinityFloor = 2;

// The armour and jewellery that a hero of its level has gathered on its way, of the fourth to the sixth grade, each
// grown and enchanted a little. The hero wears them (below) in place of the starting pieces, which go back to the bag.
struct GatheredGear {
    int64_t uid;
    int index;
    int level;
    int enchant;
};
constexpr GatheredGear kGatheredGear[] = {
    {950701, 105, 24, 5}, {950702, 115, 27, 6}, {950703, 124, 20, 4}, {950704, 134, 22, 4}, {950705, 144, 18, 3},
    {950706, 156, 12, 2}, {950707, 165, 16, 3}, {950708, 164, 14, 2}, {950709, 175, 19, 3}, {950710, 174, 11, 2},
};

// The guides that the level-up, promotion, compose and option tabs offer as their first item is chosen, which this hero
// has followed long ago; the album still opens them for their own pictures.
constexpr int kSeenWorkshopGuides[] = {4, 6, 7, 8};

// How far the hero has come in the achievements of each category: the first step of most taken, one step complete and
// waiting for its reward. The taken steps' experience (200 + 20 + 20 + 20) carried the grade from 1 to 2, with 60 over.
constexpr sandbox::AchievementState kHeldAchievements[] = {
    {.index = 2, .step = 2, .value = 6},
    {.index = 3, .step = 2, .value = 12},
    {.index = 4, .step = 1, .value = 5, .isComplete = true},
    {.index = 5, .step = 2, .value = 8},
    {.index = 6, .step = 1, .value = 3},
    {.index = 7, .step = 2, .value = 42000},
};
// Today's hunting quests: one under way, one paid already, one hunted out and waiting for its reward.
constexpr sandbox::AchievementState kHeldHunts[] = {
    {.index = 302, .step = 1, .value = 7},
    {.index = 303, .step = 1, .value = 16, .isComplete = true, .isReward = true},
    {.index = 304, .step = 1, .value = 16, .isComplete = true},
};
constexpr int kAchievementGrade = 2;
constexpr int kAchievementExp = 60;

// A hero of its level has raised its class's first skills, as the skill screen raises them, and keeps a few points for
// the next ones.
struct RaisedSkill {
    int index;
    int level;
};
constexpr RaisedSkill kRaisedSkills[] = {{211, 4}, {221, 4}, {231, 3}, {241, 3}, {251, 2}};
constexpr int kKeptSkillPoints = 3;
constexpr int SkillPointsToRaise() {
    int points = 0;
    for (const RaisedSkill& skill : kRaisedSkills) points += skill.level - 1;
    return points;
}

void PrepareHero(sandbox::GameServer& server, sandbox::Character& character) {
    for (const int guide : kSeenWorkshopGuides) sandbox::GiveGuide(character, guide, sandbox::kGuideRewarded);
    for (const sandbox::AchievementState& achievement : kHeldAchievements)
        sandbox::GiveAchievement(character, achievement);
    for (const sandbox::AchievementState& hunt : kHeldHunts) sandbox::GiveAchievement(character, hunt);
    character.standing.achievementLevel = kAchievementGrade;
    character.standing.achievementExp = kAchievementExp;
    character.standing.infinityTowerFloor = kReachedInfinityFloor;
    character.skillPoints = SkillPointsToRaise() + kKeptSkillPoints;
    for (const HeldGuardian& guardian : kHeldGuardians)
        sandbox::AddGuardian(character, guardian.index, guardian.level, guardian.exp);
    for (const HeldRune& rune : kHeldRunes) sandbox::GiveRune(character, rune.index, rune.level);
    int lastSlot = 0;
    for (const sandbox::Item& item : character.items) {
        if (item.inventory == IT_BASE) lastSlot = std::max(lastSlot, item.slot);
    }
    character.items.push_back({.uid = kHeldOutfitUid, .index = kHeldOutfit, .inventory = IT_WEAR, .slot = SN_COSTUME});
    sandbox::Item spear{
        .uid = kSecondSpearUid, .index = kSecondSpear, .slot = lastSlot + 2, .level = kSecondSpearLevel};
    spear.optionCodes[0] = AttributeCodeOf(kSecondSpearOption);
    spear.optionValues[0] = kSecondSpearOptionValue;
    // Every weapon comes with its class's signature skill, as the starting spear does.
    const auto skilled =
        std::ranges::find_if(character.items, [](const sandbox::Item& item) { return item.skill != 0; });
    const int signature = skilled != character.items.end() ? skilled->skill : 0;
    spear.skill = signature;
    spear.skillLevel = signature != 0 ? 1 : 0;
    character.items.push_back(spear);
    sandbox::Item legendary{.uid = kLegendarySpearUid,
                            .index = kLegendarySpear,
                            .slot = lastSlot + 3,
                            .level = kLegendarySpearLevel,
                            .skill = signature,
                            .skillLevel = spear.skillLevel};
    // So does the best weapon that it holds, a master's spear that it has transcended as far as it goes, and it has
    // raised the skill with it.
    const sandbox::Inventory& inventory = server.Get<sandbox::Inventory>();
    const auto best = std::ranges::max_element(character.items, {}, [&](const sandbox::Item& item) {
        const XML_Item& row = inventory.RowOf(item.index);
        return row.main_type == "ic_Weapon" ? std::tuple(row.grade, item.transcendCount, item.level)
                                            : std::tuple(0, 0, 0);
    });
    if (best != character.items.end() && signature != 0 && best->skill == 0) {
        best->skill = signature;
        best->skillLevel = kBestSpearSkillLevel;
    }
    RandomSource legendaryRandom(static_cast<uint64_t>(kLegendarySpearUid));
    inventory.DrawOptions(legendary, inventory.RowOf(kLegendarySpear), legendaryRandom);
    character.items.push_back(legendary);
    int slot = lastSlot + 4;
    for (const GatheredItem& item : kGatheredItems)
        character.items.push_back({.uid = item.uid, .index = item.index, .count = item.count, .slot = slot++});
    // Their option lines are drawn as the game draws them for their grade, each from a source of its own, so that the
    // server's luck stays as it was.
    for (const GatheredGear& gear : kGatheredGear) {
        sandbox::Item& item = character.items.emplace_back(sandbox::Item{
            .uid = gear.uid, .index = gear.index, .slot = slot++, .level = gear.level, .enchant = gear.enchant});
        RandomSource random(static_cast<uint64_t>(gear.uid));
        inventory.DrawOptions(item, inventory.RowOf(gear.index), random);
    }
}

// The album's hero as it enters the world: the pictures' sample of what a hero of its level has gathered.
std::function<void(sandbox::Character&)> PreparedHero(Driver& game) {
    return [&game](sandbox::Character& character) { PrepareHero(game.Servers().game, character); };
}

// The hero raises its skills one level at a time, as the skill screen asks; what that costs is given back, so that the
// purse of the pictures is the one the hero came with.
void RaiseHeroSkills(Driver& game) {
    sandbox::Player* hero = game.Servers().game.sessions.ClientPlayer();
    if (!hero) throw Error("the client is not in the world");
    const int gold = sandbox::Inventory::Count(hero->character, sandbox::kGold);
    for (const RaisedSkill& skill : kRaisedSkills) {
        for (int level = 2; level <= skill.level; ++level) {
            Network_Send::instance->C2G_SKILL_LEARN(skill.index, level);
            game.Step(2);
        }
    }
    for (const RaisedSkill& skill : kRaisedSkills) {
        if (hero->character.SkillLevel(skill.index) != skill.level)
            throw Error(fmt::format("the hero could not raise skill {} to level {}", skill.index, skill.level));
    }
    game.Servers().game.Get<sandbox::Inventory>().Give(
        *hero, sandbox::kGold, gold - sandbox::Inventory::Count(hero->character, sandbox::kGold));
    game.Step(2);
}

// Whether a guardian of that type may sit in that slot: the first row takes the attackers, the second the shields,
// and any slot the others.
bool SeatFits(int type, int slot) {
    constexpr int kRowSlots = 3;
    switch (type) {
        case UIGuardianInfoPage::UTIL: return true;
        case UIGuardianInfoPage::SHIELD: return slot >= kRowSlots;
        case UIGuardianInfoPage::ATTACK: return slot < kRowSlots;
        default: return false;
    }
}

// The hero has seated the guardians it raised on the pad's slots, as the equip button of the guardian page seats
// them: in the order it raised them, each in the first free slot of the row its type may take, so that the next load
// of the guardians keeps them all; the last slot stays free.
void SeatHeldGuardians(Driver& game) {
    const Shared<PlayerData> player = LocalPlayer();
    for (const HeldGuardian& guardian : kHeldGuardians) {
        const Shared<GuardianData> held = player->GuardianList.Get(guardian.index);
        if (!held) throw Error(fmt::format("the hero does not hold guardian {}", guardian.index));
        int slot = 0;
        while (slot < std::ssize(player->UseGuardianList) &&
               (player->UseGuardianList[slot] != 0 || !SeatFits(held->ui_skillicon_type, slot)))
            ++slot;
        if (slot == std::ssize(player->UseGuardianList))
            throw Error(fmt::format("no slot is free for guardian {}", guardian.index));
        player->UseGuardianList[slot] = held->index;
        held->isSlotEquip = true;
    }
    HalcyraManager::SaveUsedGuardian();
    game.Step(2);
}

// The hero wears the best of what it holds, as the bag's auto-equip chooses it and asks for it.
void WearBestGear(Driver& game) {
    sandbox::Player* hero = game.Servers().game.sessions.ClientPlayer();
    if (!hero) throw Error("the client is not in the world");
    // Meanwhile its potions wait for their lowest mark: the gear raises its health and mana, and the share of them
    // that it has would otherwise drop below the mark at which it drinks.
    OptionManager& options = *OptionManager::instance;
    const int hpMark = options.GetSystemOption(OptionManager::HPPOTIONOPTION);
    const int mpMark = options.GetSystemOption(OptionManager::MPPOTIONOPTION);
    options.SetHpPotionOption(kLowestPotionMark);
    options.SetMpPotionOption(kLowestPotionMark);
    const std::vector<EquipMove> moves = MovesToWear(ChooseBestEquipment(*LocalPlayer()));
    for (const auto& [item, slot] : moves) SendEquip(*item, slot);
    game.Step(2);
    for (const EquipMove& move : moves) {
        const Shared<ItemData> worn = LocalPlayer()->itemList.Get(move.item->itemUID);
        if (!worn || !worn->IsWorn()) throw Error(fmt::format("the hero could not put on item {}", move.item->index()));
    }
    // It has worn them a while since: its health and mana have filled up to their new heights.
    auto& attributes = game.Servers().game.Get<sandbox::Attributes>();
    attributes.SetHp(*hero, hero->stats[A_MAX_HP]);
    attributes.SetMp(*hero, hero->stats[A_MAX_MP]);
    game.Wait(kSettleSeconds);
    options.SetHpPotionOption(hpMark);
    options.SetMpPotionOption(mpMark);
}

// The way back from the character list to the servers, in a client older than the servers ask for: the gate stops it
// with its box over the list, as nothing else stops a player there.
constexpr const char* kNewerVersion = "1.0.0.9999";

void PictureVersionGate(Album& album, Driver& game) {
    game.Servers().web.Steer([](sandbox::WebScript& script) { script.appVersion = kNewerVersion; });
    game.Tap("Back");
    game.WaitUntil([] { return static_cast<bool>(UIServerCheck::instance); }, "the version gate");
    game.Wait(kSettleSeconds);
    album.Take(game, EnumName(UI_TYPE::SERVERCHECK));
}

// The character list of an account with three characters, the one played last chosen: the hero of the other pictures,
// back at the list from the world, where it has raised its skills, seated its guardians and put on its best gear, so
// that the list shows the figures of the pages in the world. The other two are made after it, as the server's luck that
// drew the hero's starting gear would otherwise have drawn theirs first.
void PictureCharacterList(Album& album) {
    Driver game({.skipPatch = true});
    const auto playedBefore = [](int64_t seconds) {
        return [seconds](sandbox::Character& character) { character.lastLogin -= seconds; };
    };
    EnterWithHero(game, PreparedHero(game));
    RaiseHeroSkills(game);
    SeatHeldGuardians(game);
    WearBestGear(game);
    AddHero(game, {.name = "은빛화살", .pcClass = PC_GUNNER, .level = 32, .prepare = playedBefore(86'400)});
    AddHero(game, {.name = "새벽검", .pcClass = PC_EXILESS, .level = 18, .prepare = playedBefore(3 * 86'400)});
    HalcyraManager::instance->SendReStart();
    game.WaitFor("게임 시작");
    game.Wait(kSettleSeconds);
    album.Take(game, "start-characters");
    PictureVersionGate(album, game);
}

// The hero uses a quest booster from its bag.
void UseQuestBooster(Driver& game) {
    Shared<ItemData> booster;
    for (const auto& [uid, item] : LocalPlayer()->itemList) {
        if (item->index() == kQuestBooster) booster = item;
    }
    if (!booster) throw Error("the hero holds no quest booster");
    SendUse(*booster);
    game.Step(2);
    if (!LocalObject()->getQuestBoosterBuff()) throw Error("the quest booster did not take");
}

// The longest countdown before a dungeon's fighting, and the moment after it when the player sees the map.
constexpr double kCountdownSeconds = 30;
constexpr double kAfterCountdownSeconds = 1;
// A dungeon whose run ends with a boss is pictured at its boss: the player clears the waves before him, as auto battle
// does after the countdown, and is pictured as he closes in on him, the boss's gauge up on the target panel. A run
// without a boss is pictured a few seconds into the fight with its first wave.
constexpr double kToTheBossSeconds = 120;

constexpr double kFirstWaveBlowsSeconds = 2;
constexpr uint8_t kBossRank = 2;

// Whether the run that the album plays, at a dungeon's first level or a tower's first floor, meets a boss.
bool RunMeetsBoss(const TableSet& tables, int mapIndex) {
    const auto layout = tables.Get<XML_Single_Dungeon_Table>()->FindByMap(mapIndex);
    if (!layout) return false;
    const auto npcs = tables.Get<XML_Npc_Table>();
    return std::ranges::any_of(layout->resp, [&](const XML_Respawn_Data& row) {
        const auto npc = npcs->Find(row.npc);
        return row.difficulty == 0 && row.floor <= 1 && npc && npc->boss == kBossRank;
    });
}

// The boss of a run as it stands in the world, its body loaded.
Shared<ObjectData> StandingBoss() {
    for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
        if (object->isBossMonster && object->gameObject && object->isLoadingComplete) return object;
    }
    return {};
}

// The boss has come in, and no cut scene or start mark keeps the HUD away.
bool BossHasComeIn() {
    return StandingBoss() && UIGame::instance && UIGame::instance->GetNode().ActiveSelf() && !UIDungeonCount::instance;
}

// Within reach of the spear, before the lunge that carries the hero up to the boss's body.
constexpr float kBossReach = 6;
constexpr double kCloseInSeconds = 15;
// As the boss comes in, the player drags the view round with the right button, so that the boss stands beside the
// hero rather than before him under the mode clock, and down to the lower orbit, which shows a tall boss whole.
constexpr float kBossLookPixels = 240;
constexpr float kBossLookDownPixels = 80;
constexpr int kTurnFrames = 10;
constexpr float kAltarLookDownPixels = 320;

// The frames at the top of the HUD that a name in the world would lie under, the target panel's part by part.
std::vector<Rect> TopFrames() {
    std::vector<Rect> frames;
    for (const Ref<UITargetInfo>& panel : UIGame::instance->GetNode().GetAllInTree<UITargetInfo>()) {
        for (const Rect& part : panel->ShownParts()) frames.push_back(part);
    }
    if (const Ref<UITimeCounter> clock = UITimeCounter::instance; clock && clock->GetNode().Active()) {
        frames.push_back(clock->Get<Widget>()->WorldRect());
    }
    if (const Ref<UIPlayerInfo> player = UIGame::instance->GetNode().GetInTree<UIPlayerInfo>()) {
        if (const Rect shown = player->PanelRect(); !shown.Empty()) frames.push_back(shown);
    }
    return frames;
}

// A number that rises under a frame at the top shows only its lower edge below it, which reads as stray dots: the
// player is pictured once none is cut, nor fading, as the numbers rise and go.
constexpr double kNumberLifeSeconds = 1.5;
bool ShowsCutNumber() {
    const std::vector<Rect> frames = TopFrames();
    return std::ranges::any_of(
        UIGame::instance->GetNode().GetAllInTree<UIDamageTextItem>(), [&](const Ref<UIDamageTextItem>& item) {
            return std::ranges::any_of(item->GetNode().GetAllInTree<Label>(), [&](const Ref<Label>& label) {
                if (!label->GetNode().Active()) return false;
                const Rect shown = label->WorldRect();
                return std::ranges::any_of(frames, [&](const Rect& f) { return f.Overlaps(shown); });
            });
        });
}
// A hit lights the hero's body white for a quarter of a second, in which he reads as another character.
bool HeroFlashes() {
    const Ref<CharAnimator> animator = LocalObject()->animator;
    const Ref<CharEvents> events = animator ? animator->charEvent() : nullptr;
    return events && std::ranges::any_of(events->rimEffectList,
                                         [](const auto& entry) { return entry.first->GetFloat("_Hit") != 0; });
}
void WaitOutCutNumbers(Driver& game) {
    for (double waited = 0; waited < kNumberLifeSeconds && (ShowsCutNumber() || ShowsFadedNumber() || HeroFlashes());
         waited += Player::kFrameSeconds) {
        game.Step();
    }
}

bool IsInTargetPanel(const ObjectData& boss) {
    return std::ranges::any_of(UIGame::instance->GetNode().GetAllInTree<UITargetInfo>(),
                               [&](const Ref<UITargetInfo>& panel) {
                                   const Shared<ObjectData> target = panel->curTarget();
                                   return target && &*target == &boss;
                               });
}

// Where the boss's name and gauge stand, or nothing while they are not drawn: a bar whose head point is out of the view
// is put far out of sight.
constexpr float kOutOfSightX = 10'000;
std::optional<Rect> BossNameRect(const ObjectData& boss) {
    if (!boss.gageInfo || !boss.gageBar || boss.gageBar->LocalScale() == kZero) return std::nullopt;
    if (std::abs(boss.gageBar->Position().x) > kOutOfSightX) return std::nullopt;
    return boss.gageInfo->nameLabel->WorldRect().Union(boss.gageInfo->hpBackBar->WorldRect());
}

// A bar that would cross a frame at the top is drawn below it, over the boss's face rather than over his head. Where
// the bar would stand over his head: where it stands, unless it has been moved down; one that rose over a nearer name
// keeps its place.
constexpr float kPushedDown = 0.5f;
std::optional<Rect> BossNameOverHead(const ObjectData& boss, const Rect& name) {
    const GageInfo& gage = *boss.gageInfo;
    const float lift = CameraController::instance->HeadLift(boss, gage.nameLabel->Text());
    const auto head = ProjectToLayout(*Camera::Main(), boss.gameObject->Position() + kUp * lift);
    if (!head) return std::nullopt;
    // A name with no gauge under it comes down into the gauge's place.
    const float bare = gage.shown.hp == true ? 0 : gage.hpBackBar->GetNode().LocalPosition().y;
    const float drop = head->y - bare - boss.gageBar->Position().y;
    if (drop < kPushedDown) return name;
    return Rect{name.min + Vec2(0, drop), name.max + Vec2(0, drop)};
}
// A name that stands right under a frame, or under the row of effect icons below the target panel, reads as part of
// it: the boss's name stands clear of a frame over or under it only with the room that the bars over heads keep below
// a frame they would cross. Beside one it reads as its own.
constexpr float kNameFrameGap = 4;
bool NameMeetsFrame(const Rect& name, const Rect& frame) {
    return frame.Overlaps({name.min - Vec2(0, kNameFrameGap), name.max + Vec2(0, kNameFrameGap)});
}
bool NameMeetsAFrame(const Rect& name) {
    return std::ranges::any_of(TopFrames(), [&](const Rect& frame) { return NameMeetsFrame(name, frame); });
}
// The frames that the boss's name crosses over his head, or that it lies under.
std::vector<Rect> FramesOverBossName(const ObjectData& boss, const Rect& name) {
    const std::optional<Rect> overHead = BossNameOverHead(boss, name);
    std::vector<Rect> crossed;
    for (const Rect& frame : TopFrames()) {
        if (NameMeetsFrame(name, frame) || (overHead && NameMeetsFrame(*overHead, frame))) crossed.push_back(frame);
    }
    return crossed;
}
// The boss's name stands clear over his head, where the bar pass has not moved it down.
bool IsBossNameClear(const ObjectData& boss, const Rect& name) {
    const std::optional<Rect> overHead = BossNameOverHead(boss, name);
    return overHead && *overHead == name && FramesOverBossName(boss, name).empty();
}

// How much of the boss's name and gauge his own model covers as it is drawn now: the share of points spread over them
// that a triangle of his posed meshes lies under.
constexpr int kNameSamplesAcross = 12;
constexpr int kNameSamplesUp = 4;
float ModelShareUnderName(const ObjectData& boss, const Rect& name) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (const Ref<SkinnedMesh>& skin : boss.gameObject->GetAllInTree<SkinnedMesh>()) {
        const std::shared_ptr<Mesh> posed = skin->Bake();
        const Mat4 toWorld = Compose(skin->GetNode().Position(), skin->GetNode().Rotation(), kOne);
        std::vector<std::optional<Vec2>> drawn;
        drawn.reserve(posed->Vertices().size());
        for (const Vertex& vertex : posed->Vertices()) {
            drawn.push_back(ProjectToLayout(*Camera::Main(), Vec3(toWorld * Vec4(vertex.position, 1))));
        }
        const std::vector<uint32_t>& corners = posed->Indices();
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const auto& a = drawn[corners[i]];
            const auto& b = drawn[corners[i + 1]];
            const auto& c = drawn[corners[i + 2]];
            if (a && b && c) triangles.push_back({*a, *b, *c});
        }
    }
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const auto isUnder = [&](const std::array<Vec2, 3>& triangle, Vec2 point) {
        const float one = side(triangle[0], triangle[1], point);
        const float two = side(triangle[1], triangle[2], point);
        const float three = side(triangle[2], triangle[0], point);
        return (one >= 0 && two >= 0 && three >= 0) || (one <= 0 && two <= 0 && three <= 0);
    };
    int covered = 0;
    for (int up = 0; up < kNameSamplesUp; ++up) {
        for (int across = 0; across < kNameSamplesAcross; ++across) {
            const Vec2 point = name.At({(static_cast<float>(across) + 0.5f) / kNameSamplesAcross,
                                        (static_cast<float>(up) + 0.5f) / kNameSamplesUp});
            if (std::ranges::any_of(triangles, [&](const auto& triangle) { return isUnder(triangle, point); }))
                ++covered;
        }
    }
    return static_cast<float>(covered) / static_cast<float>(kNameSamplesAcross * kNameSamplesUp);
}

// A boss whose wings beat up through the name over his head reads as one red mass with it: the player, having framed
// him, waits for a moment between two beats, when the name stands over what lies behind him, for no longer than a
// beat, and with no skill button in the last second of its cool-down. Among the turns of the view that frame him none
// keeps the wings from under the name through a whole beat, so the moment is chosen rather than the view.
constexpr double kWingBeatSeconds = 2;
void WaitForTheNameOverBackground(Driver& game) {
    const auto isOverBackground = [] {
        const Shared<ObjectData> boss = StandingBoss();
        const std::optional<Rect> name = boss ? BossNameRect(*boss) : std::nullopt;
        return !name || ModelShareUnderName(*boss, *name) == 0;
    };
    for (double waited = 0; waited < kWingBeatSeconds && (!isOverBackground() || ShowsLastCooldownSecond());
         waited += Player::kFrameSeconds) {
        game.Step();
    }
}

// The player goes on dragging the view round, a little at a time, until the boss's name and gauge stand whole on the
// screen, clear of the frames at the top over his head, and the boss neither at the screen's side nor behind the hero:
// away from the middle while the frames hide them or the boss stands behind him, out from under the frames that the
// name would cross over his head on the side where it stands, back while they run off the side or the boss stands at
// it, with shorter drags each time he goes back over a turn he has passed. A boss seen from afar, whose wings and legs
// reach wide, is brought further in, its chest into the free middle of the screen beside the hero.
//
// Where no turn shows the name clear over the head in the middle, the view goes back to where it started and the
// player frames the boss as before, taking a name that stands clear below the frames: the view stays at the last turn
// where it stood whole and clear, or where it started, and a boss that cannot be brought into the middle with its name
// in sight is left where it stood.
constexpr float kFramingPixels = 40;
constexpr float kShortestFramingPixels = 10;
constexpr int kFramingSteps = 8;
constexpr float kFramingMargin = 8;
constexpr float kBossChest = 2;
constexpr float kSideBand = 280;
// The middle of the screen that the party panel and its round buttons on the left and the skill and pet buttons on
// the right leave free, and how far inside its side a boss's chest stands for its wings and legs to stay in it. The
// boss stands beside the hero in the middle of the screen, not behind him.
constexpr Rect kFreeMiddle{{-320, -200}, {260, 230}};
constexpr float kBossHalfWidth = 130;
constexpr float kHeroHalfWidth = 70;
// How far from the middle of the screen, where the hero stands, a boss's chest stands beside him rather than behind.
constexpr float kBesideTheHero = 160;
bool InTheFreeMiddle(Vec2 place, float inset) {
    return place.x >= kFreeMiddle.min.x + inset && place.x <= kFreeMiddle.max.x - inset &&
           place.y >= kFreeMiddle.min.y && place.y <= kFreeMiddle.max.y;
}
// `overHead`: only a name that stands over the boss's head is taken; the view goes back to where it started unless the
// boss is framed in the middle with it.
bool TurnToTheBoss(Driver& game, bool intoTheMiddle, bool overHead) {
    const Rect screen{-kLayoutSize / 2.0f + kFramingMargin, kLayoutSize / 2.0f - kFramingMargin};
    float turned = 0;
    float kept = 0;
    bool isFramed = false;
    float length = kFramingPixels;
    float lastDrag = 0;
    for (int step = 0; step < kFramingSteps; ++step) {
        const Shared<ObjectData> boss = StandingBoss();
        if (!boss) break;
        const auto head = ProjectToLayout(*Camera::Main(), boss->Position() + kUp * kBossChest);
        if (!head) break;
        const std::optional<Rect> name = BossNameRect(*boss);
        const bool isWhole = name && screen.Intersection(*name) == *name;
        const bool isClear = name && (overHead ? IsBossNameClear(*boss, *name) : !NameMeetsAFrame(*name));
        const bool inMiddle =
            intoTheMiddle ? head->x >= kFreeMiddle.min.x + kBossHalfWidth && head->x <= -kHeroHalfWidth
                          : std::abs(head->x) <= kLayoutSize.x / 2 - kSideBand && std::abs(head->x) >= kBesideTheHero;
        // A bar out of sight, where the view does not reach the head, leaves the boss's name to the target panel.
        const bool isNamed = name ? isWhole && isClear : intoTheMiddle && IsInTargetPanel(*boss);
        if (isNamed && inMiddle) {
            kept = turned;
            isFramed = true;
            break;
        }
        if (isNamed && !intoTheMiddle && !overHead) kept = turned;
        // A drag to the right turns the view so that what it shows slides to the left.
        const bool outwards = intoTheMiddle ? inMiddle && (!name || isWhole)
                                            : !name || (isWhole && !isClear) || std::abs(head->x) < kBesideTheHero;
        const float side = head->x < (intoTheMiddle ? kFreeMiddle.min.x + kBossHalfWidth : 0) ? 1.0f : -1.0f;
        float way = outwards ? side : -side;
        if (overHead && isWhole && !isClear) {
            const std::vector<Rect> crossed = FramesOverBossName(*boss, *name);
            if (!crossed.empty()) {
                Rect over = crossed.front();
                for (const Rect& frame : crossed) over = over.Union(frame);
                way = name->Center().x < over.Center().x ? 1.0f : -1.0f;
            }
        }
        if (overHead && lastDrag * way < 0) length = std::max(length / 2, kShortestFramingPixels);
        const float drag = length * way;
        UserInput::instance->Post(LookEvent{{drag, 0}});
        turned += drag;
        lastDrag = drag;
        game.Step(1);
    }
    if (turned != kept) {
        UserInput::instance->Post(LookEvent{{kept - turned, 0}});
        game.Step(1);
    }
    return isFramed;
}
void FrameTheBoss(Driver& game, bool intoTheMiddle = false) {
    // The view follows the hero round as he fights, so that a wait before the picture would undo the framing: the
    // player frames it once the buttons have settled.
    WaitOutLastCooldownSecond(game);
    if (!TurnToTheBoss(game, intoTheMiddle, true)) TurnToTheBoss(game, intoTheMiddle, false);
}

// How tall the hero is drawn, from his feet up to the point over his head that the view looks at: about 130 on the
// maps' own orbits, and twice that on the lowest orbit.
constexpr float kHeroTallestBesideABoss = 200;
float HeroDrawnHeight() {
    const Ref<FreeLockGameCamera> view = FreeLockGameCamera::instance;
    const Ref<Node> top = view ? view->freeLookRig->lookAt : Ref<Node>();
    if (!top) throw Error("the view looks at nothing");
    const auto foot = ProjectToLayout(*Camera::Main(), LocalObject()->Position());
    const auto head = ProjectToLayout(*Camera::Main(), top->Position());
    if (!foot || !head) throw Error("the hero is out of sight");
    return head->y - foot->y;
}

// The player holds the stick towards `way` (to the right of the view and ahead of it) while `walk` waits, then lets it
// go.
constexpr float kStickPush = 50;
template <typename Walk>
void WalkTowards(Driver& game, Vec2 way, Walk walk) {
    const Vec2 stick = game.Find("Stick/frame")->Position();
    game.MoveFinger(0, TouchPhase::Began, stick);
    game.MoveFinger(0, TouchPhase::Moved, stick + way);
    walk();
    game.MoveFinger(0, TouchPhase::Ended, stick + way);
}
// Forward, or back with a negative push.
template <typename Walk>
void WalkForward(Driver& game, Walk walk, float push = kStickPush) {
    WalkTowards(game, Vec2(0, push), walk);
}

// The boss's name and gauge stand whole on the screen and clear over his head.
bool IsBossNamedOverHead(const ObjectData& boss) {
    const Rect screen{-kLayoutSize / 2.0f + kFramingMargin, kLayoutSize / 2.0f - kFramingMargin};
    const std::optional<Rect> name = BossNameRect(boss);
    return name && screen.Intersection(*name) == *name && IsBossNameClear(boss, *name);
}

// A boss whose name and gauge would cross the frames at the top is drawn with them below the frames, over his face: the
// player drags the view down a little at a time until they stand whole and clear over his head. Lowering the view
// hardly moves a far boss's name, and brings the view in behind the hero, up to the lowest orbit at half the distance:
// he looks down no further than he needs, nor so far that the hero would loom beside the boss.
constexpr float kLookDownStepPixels = 20;
constexpr int kLookDownSteps = 10;
void LookDownToTheBossName(Driver& game) {
    for (int step = 0; step < kLookDownSteps; ++step) {
        const Shared<ObjectData> boss = StandingBoss();
        if (!boss || IsBossNamedOverHead(*boss)) return;
        UserInput::instance->Post(LookEvent{{0, kLookDownStepPixels}});
        game.Step(2);
        if (HeroDrawnHeight() > kHeroTallestBesideABoss) {
            UserInput::instance->Post(LookEvent{{0, -kLookDownStepPixels}});
            game.Step(2);
            return;
        }
    }
}

// A tall boss's head stands so high before the hero that the view, lowered as far as that allows, still shows it under
// the frames at the top. The player then walks up towards the boss a short way at a time, which brings the head down
// the screen, until the name stands clear over it, and stops a step short of the boss's body, as wide as its row gives.
constexpr double kWalkUpStepSeconds = 0.1;
constexpr int kWalkUpSteps = 20;
constexpr float kShortOfTheBody = 1.5f;
void WalkUpToTheBossName(Driver& game) {
    for (int step = 0; step < kWalkUpSteps; ++step) {
        const Shared<ObjectData> boss = StandingBoss();
        if (!boss || IsBossNamedOverHead(*boss)) return;
        const Vec3 toBoss = boss->Position() - LocalObject()->Position();
        const auto row = GetTable<XML_Npc_Table>()->Find(boss->npcindex);
        const float body = row ? FromTenths(static_cast<float>(row->attack_volume)) : 0;
        if (glm::length(Vec2(toBoss.x, toBoss.z)) <= body + kShortOfTheBody) return;
        const Node& view = Camera::Main()->GetNode();
        const Vec2 way(glm::dot(toBoss, Normalized(Vec3(view.Right().x, 0, view.Right().z))),
                       glm::dot(toBoss, Normalized(Vec3(view.Forward().x, 0, view.Forward().z))));
        WalkTowards(game, Normalized(way) * kStickPush, [&] { game.Wait(kWalkUpStepSeconds); });
        game.Step(2);
    }
}

// Where neither clears it, the player looks down again only until the name stands clear below the frames.
void LookDownUntilTheBossIsNamed(Driver& game) {
    LookDownToTheBossName(game);
    WalkUpToTheBossName(game);
    const Rect screen{-kLayoutSize / 2.0f + kFramingMargin, kLayoutSize / 2.0f - kFramingMargin};
    for (int step = 0; step < kLookDownSteps; ++step) {
        const Shared<ObjectData> boss = StandingBoss();
        const std::optional<Rect> name = boss ? BossNameRect(*boss) : std::nullopt;
        if (!boss || IsBossNamedOverHead(*boss)) return;
        if (name && screen.Intersection(*name) == *name && !NameMeetsAFrame(*name)) return;
        UserInput::instance->Post(LookEvent{{0, kLookDownStepPixels}});
        game.Step(2);
    }
}

// A name that the bar pass has moved down below a frame at the top lies across the boss's face.
bool IsBossNameMovedDown() {
    const Shared<ObjectData> boss = StandingBoss();
    const bool isNamed = boss && boss->gageInfo && boss->gageInfo->shown.name == true;
    const std::optional<Rect> name = isNamed ? BossNameRect(*boss) : std::nullopt;
    return name && BossNameOverHead(*boss, *name) != name;
}

// `untilRisen`: the training ring's ogre crouches through its entrance under its name, which stands where its head will
// be once it has risen: it is pictured at its full height.
void FightTheBoss(Driver& game, float lookDown, const std::function<void()>& onTurn = {}, bool frames = true,
                  bool untilRisen = false) {
    game.WaitUntil(BossHasComeIn, "the boss", kToTheBossSeconds);
    game.Step(2);
    UserInput::instance->Post(LookEvent{{kBossLookPixels, lookDown}});
    game.Step(kTurnFrames);
    if (onTurn) onTurn();
    game.WaitUntil(
        [] {
            const Shared<ObjectData> boss = StandingBoss();
            return !boss || Distance(boss->Position(), LocalObject()->Position()) < kBossReach;
        },
        "the player at the boss", kCloseInSeconds);
    if (untilRisen) {
        game.WaitUntil(
            [] {
                const Shared<ObjectData> boss = StandingBoss();
                const Ref<Animator> body = boss && boss->animator ? boss->animator->animator : nullptr;
                return !body || body->CurrentState().name != "Appear";
            },
            "the boss risen from its entrance", kCloseInSeconds);
    }
    if (frames) FrameTheBoss(game);
}

// A time dungeon's map keeps only a player who holds its admission; its map row names the dungeon from 10.
constexpr int kFirstTimeDungeonMap = 10;
constexpr int kLastTimeDungeonMap = 13;
constexpr int kFirstAdmission = 11601;
// The mimic king's dark lid stands open behind the numbers of the hero's blows, where one that fades reads as a
// smudge on the lid rather than a number: the player is pictured once it has gone.
constexpr int kGoldDungeonMap = 101;
constexpr int kTrainingRingMap = 102;
// The shadow crypt's master rises from a crouch as the player comes in, and is pictured standing.
constexpr int kShadowCryptMap = 109;

// A map whose run needs what its entry screen fetches is entered from that screen, through the menu, up to its enter
// button: the honor tower fights the holder of a floor, and the tower window asks for the holders; the arena fights
// the first opponent that the arena window offers.
std::optional<std::vector<const char*>> EntryTaps(std::string_view filename) {
    if (filename == "honortower") return std::vector<const char*>{"Btn_challenge", "Btn_infinity_honor", "Btn_Enter"};
    if (filename == "pvpdungeon") return std::vector<const char*>{"Btn_PVP", "Btn_Solo", "Btn_Battle"};
    return std::nullopt;
}

// The undercroft is a quest's stage: its skeletons come with the quest's task, which is entered from the tracker. The
// quest box asks the question of the same stage.
constexpr int kStageMap = 12;
constexpr int kStageQuest = 4;
constexpr int kStageStep = 1;

// The party raid's hall is reached by the raid screen's queue for its normal raid of three, which two players of
// other classes fill, and its first step has begun when the player arrives. The party fights its way up the hall, as
// auto battle goes, to its master, the ghost knight, and is pictured as the player closes in on him, his mates abreast
// of him.
constexpr int kRaidMap = 201;
struct RaidMate {
    const char* name;
    PC_CLASS pcClass;
    int level;
    float side;
    float ahead;
    // The elixir that the mate came in with, and the buff of its class's skill that it raises at the master.
    int elixir;
    int skillBuff;
    // Its place at the master: to the side and ahead, as the side and the ahead above.
    Vec2 atTheMaster;
};
// On the way up the hall the mates keep a step behind the hero, one on each side of him, where the chamber's low walls
// on the right do not hide them. The master stands ahead of the hero and to the left once the view has turned aside;
// there the mates draw level with the hero on his right, one a step ahead of him and one a step behind, where the low
// wall at his left back does not hide them and the buttons on the right stand clear of them.
constexpr RaidMate kRaidPartyMates[] = {{"서리꽃", PC_SOULEATER, 48, 1.5f, -2.5f, 15201, 551, {2.4f, 2.3f}},
                                        {"철벽의한", PC_EXILESS, 49, -2, -3, 15203, 151, {1.2f, -2}}};
// Some thirty-five degrees round, so that the master stands beside the hero rather than behind his name.
constexpr float kRaidMasterAsidePixels = 120;
// Some twenty-five degrees further, once the master has come up to the hero.
constexpr float kRaidCloseAsidePixels = 80;
// The mates run to their places beside the hero, and are pictured once each stands within a small step of his.
constexpr double kMatesCatchUpSeconds = 3;
constexpr float kMateAtPlace = 0.3f;
// Once a step is done and its door has sunk, the party runs up into the next chamber, near enough to its monsters for
// auto battle to take them on.
struct RaidChamber {
    int step;
    float z;
};
constexpr RaidChamber kRaidChambers[] = {{1, 47}, {2, 73}};
constexpr double kDoorSinkSeconds = 1.5;
constexpr double kRunUpSeconds = 20;

int RaidStep() {
    const Ref<RaidDungeon> raid = RaidDungeon::instance;
    return raid && raid->currentStep() ? raid->currentStep()->step : -1;
}

// The player runs up the hall with the stick until he stands past `z`.
void RunUpTo(Driver& game, float z) {
    WalkForward(game, [&] {
        game.WaitUntil([z] { return LocalObject()->Position().z > z; }, "the run up the hall", kRunUpSeconds);
    });
}

// A world boss's map and the guild raid's altar are pictured once the map's name has gone from over the boss, as the
// player who came for the boss sees it a moment after arriving.
constexpr double kMapNameSeconds = 10;
constexpr double kGuildRaidOpeningSeconds = 10;
// The raid comes in at the foot of the altar's long aisle, and the player runs up it towards the boss.
constexpr double kGuildRaidWalkSeconds = 5;
// Some fifteen degrees round.
constexpr float kFarBossAsidePixels = 50;
// Where the player touches a boss: its chest, above the legs.
constexpr float kBossTouchHeight = 2;
// A player's waist.
constexpr float kHolderTouchHeight = 0.8f;

// The arena and the honor tower are pictured once the map's name has gone, when the fighters have closed in.
constexpr int kInfinityTowerMap = 105;
// A quarter round.
constexpr float kFirstWaveLookPixels = 360;
constexpr int kHonorTowerMap = 106;
constexpr int kArenaMap = 107;
// Near enough to strike, and not yet in each other's bodies.
constexpr float kDuelReach = 4;
// Past the reach at which the arena's opponent stops to strike.
constexpr float kDuelStandOff = 2.6f;

// How far the nearest living thing that the player may fight stands from him.
float NearestFoeDistance() {
    float nearest = std::numeric_limits<float>::max();
    const Shared<ObjectData> self = LocalObject();
    for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
        if (object == self || !object->gameObject || object->isDead()) continue;
        if (!object->isMonster && object->nPID == 0 && object->charID == 0) continue;
        nearest = std::min(nearest, Distance(object->Position(), self->Position()));
    }
    return nearest;
}
// Whether a point of the world shows on the screen beside its free middle, where the buttons at the sides would stand
// over it.
bool UnderTheButtons(Vec3 point) {
    const auto place = ProjectToLayout(*Camera::Main(), point);
    const Rect screen{-kLayoutSize / 2.0f, kLayoutSize / 2.0f};
    return place && screen.Contains(*place) && !InTheFreeMiddle(*place, 0);
}

// A foe that fights the player shows its name and gauge over its head, and one that has fallen shows none: a map where
// the player fights is pictured while a living foe is in the fight with him, his target or one that he has hit, and
// every such foe stands in the free middle of the screen rather than under the buttons at its sides. A foe that has
// fallen there, until its body has gone, and the loot that it dropped, until it has flown to the player, would stand
// half hidden behind the buttons: the player is pictured once none does.
bool FoeInTheFight() {
    const Ref<CharAnimator> controller = LocalObject()->animator;
    const Shared<ObjectData> target = controller ? controller->targetData() : nullptr;
    for (const Ref<ItemDropItem>& loot : Scenes::FindComponents<ItemDropItem>()) {
        if (UnderTheButtons(loot->GetNode().Position())) return false;
    }
    bool inSight = false;
    for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
        if (!object->isMonster || object->isBossMonster || !object->gameObject) continue;
        if (object->isDead()) {
            if (object->gameObject->Active() && UnderTheButtons(object->Position() + kUp * kBossChest)) return false;
            continue;
        }
        if (object != target && !object->isPlayerVsMonsterBattle()) continue;
        if (!object->gageInfo || object->gageInfo->nameLabel->GetNode().LocalScale() == kZero) continue;
        const auto head = ProjectToLayout(*Camera::Main(), object->Position() + kUp * kBossChest);
        if (!head || !InTheFreeMiddle(*head, 0)) return false;
        inSight = true;
    }
    return inSight;
}

// Half of the screen's height: a quarter round, to see a duel from the side.
constexpr float kDuelSideLookPixels = 360;
// Some twenty degrees further round, so that the holder's name does not stand over the tower's watchers behind her.
constexpr float kHolderAsidePixels = 80;
// The trial is pictured once its name has gone from over the ring, where its spiders wait for the challenger; the crypt
// once it has gone from over the goblins at the far end of the nave, and the undercroft from over the fight.
constexpr int kTrialMap = 13;
constexpr int kCryptMap = 11;
// The crypt's goblins for hire fall in behind the player as he walks up the nave from the door, and he turns the view
// to see them beside him.
constexpr float kCryptWalkTo = 22;
constexpr double kFallInSeconds = 1;
// Some eighty degrees round, and up to a higher orbit, so that the goblins who follow him stand apart on the screen
// rather than one behind another, each name over its own head and clear of the others.
constexpr float kCryptLookPixels = 320;
constexpr float kCryptLookDownPixels = -80;
constexpr float kTrialWalkTo = 16;

// The siege map is pictured five minutes into a war, on a Saturday. The castle window's enter button waits for the
// castle's record, which the window asks for as it opens.
constexpr int kSiegeMap = 60;
constexpr double kPatientAnswerSeconds = 10;
const DateTime kSiegeWarTime(2027, 1, 2, 20, 5, 0);
constexpr int kSiegeGate = 3;
constexpr int kSiegeGateBlow = 5000;
// Long enough for the experience of the gate to have risen and faded.
constexpr double kGainFadeSeconds = 2.5;
constexpr float kSiegeLookDownPixels = 220;
constexpr float kSiegeAsidePixels = -27;

constexpr double kPatientSeconds = 60;
// The strip of notices over the world, while it shows a notice.
bool NoticeIsUp();

// Screens that a player meets on one map only are pictured on that map, with the fillings of the town's screens.
bool IsPicturedOnMap(UI_TYPE type);
// The hero founds a guild of his own, with a mark and a purse; returns its id.
int FoundHerosGuild(Driver& game);
// Rival guilds that fight the same war and have broken gates of their own, so that the siege's panel ranks them.
void RivalsBreakGates(Driver& game);
// The castle's week before the war: its owner's guild defends it, and the hero's guild and two rivals bid best.
void SetUpSiegeWeek(Driver& game);
// Knights of the hero's guild, who come to the war with him.
void JoinSiegeMates(Driver& game);
// The fighters of the guilds come in after the hero, and each walks up to his place in the fight.
void MusterSiegeFighters(Driver& game);
// The fighters call out to those near them and strike at the crystal that they fight for.
void StrikeAtCrystals(Driver& game);
void PictureMapScreens(Album& album, Driver& game, std::string_view map, bool onArrival);

// Each map of the table, as the player stands there on arriving by its teleport row. Each arrival has a client of
// its own, so that no mode that one map started lives on into the next.
void TouchTheBoss(Driver& game) {
    for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
        if (!object->isBossMonster || !object->gameObject) continue;
        const auto place = ProjectToLayout(*Camera::Main(), object->Position() + kUp * kBossTouchHeight);
        if (!place) throw Error("the boss is out of sight");
        game.TapAt(*place);
        game.Wait(kSettleSeconds);
        return;
    }
    throw Error("the map has no boss");
}

// The honor tower's challenger picks the floor's holder, whom he came to beat, over the guards at his side.
void TouchTheHolder(Driver& game) {
    for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
        if (object->IsLocalPlayer() || !object->gameObject || !object->playerData()) continue;
        const auto place = ProjectToLayout(*Camera::Main(), object->Position() + kUp * kHolderTouchHeight);
        if (!place) throw Error("the holder is out of sight");
        game.TapAt(*place);
        game.Step(2);
        return;
    }
    throw Error("the floor has no holder");
}

void PictureMaps(Album& album) {
    const TableSet tables = TableSet::FromFolder(PackedContent().root);
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        const std::string name = "map-" + map.filename;
        const auto& teleports = tables.Get<XML_GameData_Table>()->Teleports();
        const auto teleport = std::ranges::find(teleports, map.index, &XML_GameData_map_teleport::map);
        if (teleport == teleports.end()) {
            album.Skip(name, "no teleport row leads there");
            continue;
        }
        Attempt(album, name, [&, teleportIndex = teleport->index] {
            Driver game({.skipPatch = true});
            const bool isSiege = map.index == kSiegeMap;
            const bool isStage = map.index == kStageMap;
            const bool isDuel = map.index == kArenaMap || map.index == kHonorTowerMap;
            std::vector<sandbox::Player*> mates;
            if (isSiege) game.Servers().game.SetNow(kSiegeWarTime);
            if (isStage) {
                EnterWorld(game, Hero{.pcClass = kPicturedClass,
                                      .level = kPicturedLevel,
                                      .hasQuests = true,
                                      .prepare = [&game](sandbox::Character& hero) {
                                          hero.exp = kPicturedExp;
                                          PrepareHero(game.Servers().game, hero);
                                          sandbox::GiveQuest(hero, kStageQuest, kStageStep);
                                      }});
                game.Wait(kSettleSeconds);
            } else {
                EnterWithHero(game, PreparedHero(game));
            }
            RaiseHeroSkills(game);
            SeatHeldGuardians(game);
            WearBestGear(game);
            sandbox::Player* player = game.Servers().game.sessions.ClientPlayer();
            if (!player) throw Error("the client is not in the world");
            // The siege is fought by the hero's own guild, with its mark over his name, and some of its knights.
            if (isSiege) {
                SetUpSiegeWeek(game);
                JoinSiegeMates(game);
            }
            if (map.world_boss >= kFirstTimeDungeonMap && map.world_boss <= kLastTimeDungeonMap) {
                game.Servers().game.Get<sandbox::Buffs>().Give(*player,
                                                               kFirstAdmission + map.world_boss - kFirstTimeDungeonMap);
                game.Step(2);
            }
            if (const auto taps = EntryTaps(map.filename)) {
                // Through the menu to the map's own entry screen and its enter button, as the player goes in. The
                // enter button waits until the screen has what it fetched.
                game.Tap("Btn_Menu");
                for (const char* tap : *taps) {
                    game.WaitFor(tap);
                    if (tap == taps->back()) game.Wait(kSettleSeconds);
                    game.Tap(tap);
                }
            } else if (isSiege) {
                // Through the menu to the castle window, whose enter button takes a bidder's guild in at the war.
                for (const char* tap : {"Btn_Menu", "점령전", "Btn_Enter"}) {
                    game.WaitFor(tap);
                    if (tap == std::string_view("Btn_Enter")) {
                        game.WaitUntil([] { return UICastle::instance && UICastle::instance->curCastleData; },
                                       "the castle's record", kPatientAnswerSeconds);
                    }
                    game.Tap(tap);
                }
            } else if (map.index == kRaidMap) {
                for (const char* tap : {"Btn_Menu", "Btn_raid", "보통", "MatchingStart"}) {
                    game.WaitFor(tap);
                    game.Tap(tap);
                }
                game.WaitFor("1 / 3");
                sandbox::Raid& raids = game.Servers().game.Get<sandbox::Raid>();
                for (const RaidMate& mate : kRaidPartyMates) {
                    sandbox::Player& joined = game.Servers().game.AddScriptedPlayer(mate.name, mate.pcClass);
                    game.Servers().game.Get<sandbox::Attributes>().SetLevel(joined, mate.level);
                    game.Servers().game.Get<sandbox::Buffs>().Give(joined, mate.elixir);
                    mates.push_back(&joined);
                    raids.JoinQueue(joined);
                }
            } else if (map.map_sub_type == "mst_guild_raid_dungeon") {
                // The guild's master opens the week's first raid on the guild's raid page and goes in, so that the
                // clock of the opening counts down over the altar.
                FoundHerosGuild(game);
                for (const char* tap : {"Btn_Menu", "길드", "Btn_Raid", "Raid1", "Btn_Open"}) {
                    game.WaitFor(tap);
                    game.Tap(tap);
                }
                game.WaitUntil([] { return LocalPlayer()->CehckOpenGuildRaidData(); }, "the open raid",
                               kGuildRaidOpeningSeconds);
                for (const char* tap : {"Raid1", "Btn_Enter"}) {
                    game.WaitFor(tap);
                    game.Tap(tap);
                }
            } else if (isStage) {
                // The tracker walks the hero to the stage's gate, whose box asks the question; it is pictured there,
                // with the hero of the town pictures, once the merchant's notice of the hour has passed.
                game.Tap("QuestList/QuestItem");
                game.WaitFor("입장");
                game.WaitUntil([] { return !NoticeIsUp(); }, "the merchant's notice to pass", kPatientSeconds);
                game.Wait(kSettleSeconds);
                album.Take(game, "QUESTMSG");
                game.Tap("입장");
            } else {
                // The client asks for the teleport row as the map's portal does, so that the player and the view
                // face the way that the row gives.
                Network_Send::instance->C2G_Teleport(teleportIndex, true);
            }
            game.Step(2);
            WaitUntilInWorld(game);
            PictureMapScreens(album, game, map.filename, true);
            game.Wait(kSettleSeconds);
            WaitUntilInWorld(game);
            if (LocalPlayer()->nMapID() != map.index) {
                album.Skip(name, fmt::format("the map sent the player on to map {}", LocalPlayer()->nMapID()));
                return;
            }
            if (isSiege) {
                // One who arrives during the war is shown the guide window first.
                game.Tap("Btn_Ok");
                MusterSiegeFighters(game);
                // A gate that the player's guild has broken gives the siege's panel a score.
                game.Servers().game.Get<sandbox::Castles>().Strike(*player, kSiegeGate, kSiegeGateBlow);
                RivalsBreakGates(game);
                game.Wait(kGainFadeSeconds);
                // The player drags the view down to the lowest orbit, to see the fight at the crystal before him and
                // the tower that the war is fought over at the head of the castle.
                UserInput::instance->Post(LookEvent{{kSiegeAsidePixels, kSiegeLookDownPixels}});
                game.Step(kTurnFrames);
                StrikeAtCrystals(game);
            }
            // The arena's challenger takes the duel into his own hands once auto battle has met his opponent, who
            // comes at him as it starts.
            if (map.index == kArenaMap) {
                game.WaitUntil([] { return UIGame::instance->autoOn->ActiveSelf(); }, "the duel", kCloseInSeconds);
                game.WaitUntil([] { return NearestFoeDistance() < kDuelStandOff; }, "the fighters meeting",
                               kCloseInSeconds);
                game.Tap("Btn_Auto");
            }
            // A dungeon counts down over the hero before the fighting starts; the player sees the map a second
            // after the count has closed.
            if (UIDungeonCount::instance) {
                game.WaitUntil([] { return !UIDungeonCount::instance; }, "the countdown", kCountdownSeconds);
                game.Wait(kAfterCountdownSeconds);
            }
            if (DungeonBase::instance && !isDuel) {
                // A run that opens with no countdown leaves auto battle to the player, who switches it on.
                if (!UIGame::instance->autoOn->ActiveSelf()) game.Tap("Btn_Auto");
                if (RunMeetsBoss(tables, map.index)) {
                    FightTheBoss(game, kBossLookDownPixels, {}, true,
                                 map.index == kTrainingRingMap || map.index == kShadowCryptMap);
                } else if (map.index == kInfinityTowerMap) {
                    // The floor's first wave comes down the hall at the player, who turns the view to meet it
                    // beside him, the numbers of his blows rising clear of the mode clock.
                    game.WaitUntil([] { return NearestFoeDistance() < kDuelReach; }, "the first wave", kCloseInSeconds);
                    UserInput::instance->Post(LookEvent{{kFirstWaveLookPixels, kBossLookDownPixels}});
                    game.Wait(kFirstWaveBlowsSeconds);
                    game.WaitUntil(FoeInTheFight, "a foe in the fight", kCloseInSeconds);
                } else {
                    game.Wait(kFirstWaveBlowsSeconds);
                }
            }
            // The hero of the pictures clears the stage's skeletons in a blow or two: he holds his blows while the
            // map's name shows, and strikes once he has turned to them.
            if (isStage && UIGame::instance->autoOn->ActiveSelf()) game.Tap("Btn_Auto");
            if (map.world_boss_monster != 0 || map.map_sub_type == "mst_guild_raid_dungeon" || map.index == kArenaMap ||
                map.index == kTrialMap || map.index == kRaidMap || map.index == kCryptMap || isStage) {
                game.WaitUntil([] { return !UIGame::instance->mapLoadSpr->GetNode().ActiveSelf(); }, "the map's name",
                               kMapNameSeconds);
            }
            // The undercroft's skeletons come at the player from the far wall, ahead of him.
            if (isStage) {
                game.Tap("Btn_Auto");
                game.WaitUntil(FoeInTheFight, "a foe in the fight", kCloseInSeconds);
            }
            if (map.index == kCryptMap) {
                RunUpTo(game, kCryptWalkTo);
                UserInput::instance->Post(LookEvent{{kCryptLookPixels, kCryptLookDownPixels}});
                game.Wait(kFallInSeconds);
            }
            // The trial's challenger steps off the threshold into the ring, where its spiders come at him.
            if (map.index == kTrialMap) {
                RunUpTo(game, kTrialWalkTo);
                if (!UIGame::instance->autoOn->ActiveSelf()) game.Tap("Btn_Auto");
                game.WaitUntil([] { return NearestFoeDistance() < kDuelReach; }, "the spiders", kCloseInSeconds);
            }
            if (map.index == kRaidMap) {
                // The party fights its way up the hall; the mates, who came in at the same door, keep abreast of the
                // player, and close in on the master of the hall with him.
                // Abreast of the player as the camera sees him, ahead of him by a step.
                const auto keepAbreastOf = [&](const Vec3& hero, bool atTheMaster = false) {
                    const Node& view = Camera::Main()->GetNode();
                    const Vec3 right = Normalized(Vec3(view.Right().x, 0, view.Right().z));
                    const Vec3 ahead = Normalized(Vec3(view.Forward().x, 0, view.Forward().z));
                    std::vector<Vec3> places;
                    for (size_t i = 0; i < mates.size(); ++i) {
                        const RaidMate& mate = kRaidPartyMates[i];
                        const Vec2 place = atTheMaster ? mate.atTheMaster : Vec2(mate.side, mate.ahead);
                        places.push_back(hero + right * place.x + ahead * place.y);
                        game.Servers().game.world.Move(*mates[i], places.back(), MF_RUN);
                    }
                    return places;
                };
                const auto keepAbreast = [&](float z) {
                    keepAbreastOf(Vec3(player->position.x, player->position.y, z));
                };
                keepAbreast(player->position.z);
                if (!UIGame::instance->autoOn->ActiveSelf()) game.Tap("Btn_Auto");
                for (const RaidChamber& chamber : kRaidChambers) {
                    game.WaitUntil([&] { return RaidStep() >= chamber.step; }, "the next step", kToTheBossSeconds);
                    game.Wait(kDoorSinkSeconds);
                    keepAbreast(chamber.z);
                    RunUpTo(game, chamber.z);
                }
                // The mates raise their class's buffs as the master comes in sight.
                for (size_t i = 0; i < mates.size(); ++i) {
                    game.Servers().game.Get<sandbox::Buffs>().Give(*mates[i], kRaidPartyMates[i].skillBuff);
                }
                // The chamber's low walls would stand between the lower orbit and the party.
                FightTheBoss(
                    game, 0,
                    [&] {
                        UserInput::instance->Post(LookEvent{{kRaidMasterAsidePixels, 0}});
                        game.Step(kTurnFrames);
                        keepAbreast(LocalObject()->Position().z);
                    },
                    false);
                // The player's lunge stops at the master's body, and the master comes at him; the player turns the view
                // on, so that the master stands beside him rather than behind him, in the free middle of the screen
                // rather than under the party's panel. His mates draw level with him there, each at his own place,
                // apart: they are pictured once they stand there rather than as they run in together.
                UserInput::instance->Post(LookEvent{{kRaidCloseAsidePixels, 0}});
                game.Step(kTurnFrames);
                FrameTheBoss(game, true);
                const std::vector<Vec3> places = keepAbreastOf(LocalObject()->Position(), true);
                game.WaitUntil(
                    [&] {
                        for (size_t i = 0; i < mates.size(); ++i) {
                            const Shared<ObjectData> mate = ObjectManager::instance->GetObject(mates[i]->oid);
                            if (!mate || Distance(mate->Position(), places[i]) > kMateAtPlace) return false;
                        }
                        return true;
                    },
                    "the mates at their places", kMatesCatchUpSeconds);
                WaitOutCutNumbers(game);
            }
            // The fighters start on one line and the camera behind the hero hides the opponent, so the player drags
            // the view round with the right button to watch the duel from the side. The honor tower's are pictured
            // as they close in, before a lunge carries one into the other; the arena's once they trade blows.
            if (map.index == kHonorTowerMap) {
                UserInput::instance->Post(LookEvent{{kDuelSideLookPixels + kHolderAsidePixels, 0}});
                game.Step(2);
                TouchTheHolder(game);
                game.WaitUntil([] { return NearestFoeDistance() < kDuelReach; }, "the fighters closing in",
                               kCloseInSeconds);
            } else if (isDuel) {
                // Auto battle's first thrust has carried the challenger into his opponent's body as she came at him:
                // he steps back out of it, and she comes after him up to the reach of her own blows.
                WalkForward(
                    game,
                    [&] {
                        game.WaitUntil([] { return NearestFoeDistance() > kDuelStandOff; }, "the step back",
                                       kCloseInSeconds);
                    },
                    -kStickPush);
                UserInput::instance->Post(LookEvent{{kDuelSideLookPixels, 0}});
                game.Wait(kSettleSeconds);
            }
            const bool isGuildRaid = map.map_sub_type == "mst_guild_raid_dungeon";
            if (isGuildRaid) {
                WalkForward(game, [&] { game.Wait(kGuildRaidWalkSeconds); });
                game.Wait(kSettleSeconds);
            }
            // A boss shows its name and gauge only to one who fights it or has picked it: the player touches it,
            // having turned the view a little round, so that it stands beside the hero rather than behind his name.
            // A boss that stands over the player from afar runs up under the frames at the top: at a world boss's
            // arena the player lowers the view, and walks up towards a tall boss, until its name and gauge stand clear
            // over its head, and the arena is seen past the hero; a name that still lies below the frames, over the
            // boss, is noted in the report. The altar's lord, at the head of his aisle between the pillars, is seen
            // from the lowest orbit, which shows him whole in the middle of the screen.
            if (map.world_boss_monster != 0 || isGuildRaid) {
                UserInput::instance->Post(LookEvent{{kFarBossAsidePixels, isGuildRaid ? kAltarLookDownPixels : 0}});
                game.Step(kTurnFrames);
                TouchTheBoss(game);
                if (!isGuildRaid) LookDownUntilTheBossIsNamed(game);
                FrameTheBoss(game, !isGuildRaid);
                if (!isGuildRaid && HeroDrawnHeight() > kHeroTallestBesideABoss)
                    throw Error("the view has come in close behind the hero");
                WaitForTheNameOverBackground(game);
                WaitOutLastCooldownSecond(game);
                if (IsBossNameMovedDown()) album.Note(name, "the boss's name lies over his face, below the frames");
            }
            if (map.index == kGoldDungeonMap) WaitOutFadedNumbers(game);
            album.Take(game, name);
            PictureMapScreens(album, game, map.filename, false);
        });
    }
}

void CloseEverything(Driver& game) {
    UIGameMenu::instance->Close_Window();
    for (const Ref<Node>& popup : UIGameMenu::instance->uiPopupObjList) {
        if (popup) popup->DestroyNow();
    }
    UIGameMenu::instance->uiPopupObjList.clear();
    // A warning that the last screen put up as it went away, and those queued behind it.
    UIMessageBox_NonBtn::StanbyMsgList->clear();
    if (UIMessageBox_NonBtn::goUIPopWnd) UIMessageBox_NonBtn::goUIPopWnd->DestroyNow();
    // A tutorial that the last screen started, whose shade would dim the next picture.
    if (UITutorialBase::instance) UITutorialBase::instance->GetNode().DestroyNow();
    game.Step(2);
}

// --- Screens filled as the game fills them ---
// A screen that the window manager opens bare shows an empty frame. These open it the way the game does, from the
// sandbox's answer, the content tables' sample rows or a packet's record, so that its picture shows what a player
// sees. A screen without one is opened bare.

constexpr int kPotionStore = 2;
constexpr int kTimeCraftsmanType = 10;
// The buff that lets its holder back into the first time dungeon while it lasts.
constexpr int kFirstTimeDungeonAdmission = 11601;
// A recipe whose materials the bag holds for several makes.
constexpr const char* kPickedTimeRecipe = "초월석";
// The scripted players whom the queue of the first raid, a party of four, matches with the hero.
constexpr const char* kRaidMates[] = {"레이드동료", "원정대원", "떠돌이기사"};
constexpr int kMerchant = 3;
constexpr int kHpPotion = 15001;
constexpr int kWeaponScroll = 13001;
constexpr int kGuardianBox = 11002;
// The main store's box of five guardian cards, which other adventurers buy while the guardian store is pictured.
constexpr int kFiveCardBox = 1104;
constexpr int kFiveCardBoxPrice = 1300;
constexpr int kEquipmentBox = 11001;
// A knight's gear, which any class wears.
constexpr int kKnightsHelm = 103;
constexpr int kKnightsArmour = 113;
constexpr int kKnightsGloves = 123;
constexpr int kKnightsBoots = 133;
constexpr int kKnightsBelt = 143;
constexpr int kKnightsNecklace = 153;
constexpr int kKnightsEarring = 163;
constexpr int kKnightsRing = 173;
// The knight's sword and shield, of the set's grade.
constexpr int kKnightsSword = 15;
constexpr int kShadowMerchant = 31;
constexpr int kGuildRaidBoss = 511;
// The map was pictured from the lowest orbit; the player drags the view up a little, so that the hero's name stands
// clear below the call.
constexpr float kAltarLookUpPixels = 40;
// The altar's boss stands far from the hero, where a short drag swings him a long way across the view: the player
// turns it a little at a time, and stops as soon as the boss's name is clear of the call.
constexpr float kCallFramingPixels = 10;
// A few degrees round, in the town's square.
constexpr glm::vec2 kRewardAsidePixels{-40, 30};
// Round to the lamp, the general store and the village chief, clear of the box's edges.
constexpr glm::vec2 kGuideRewardAsidePixels{-290, 0};
// Guardians of three grades, so that the three shows differ: an owl, a fox and a golem.
constexpr int kLevelledGuardian = 31;
constexpr int kGradedGuardian = 21;
constexpr int kSummonedGuardian = 61;
// The card of the goat's second grade, which the hero does not hold and which completes no collection.
constexpr int kRegisteredCard = 12012;
constexpr int kGuardianPiece = 13061;
// Enough to take the owl of the sixth level into the seventh.
constexpr int kFedPieces = 700;
// What the first grade's step costs.
constexpr int kGradeUpPieces = 20;
// The guardians of a box's low cards have risen in their places by then.
constexpr double kGuardianRevealSeconds = 3;
// The grade from which a guardian card waits for its own close-up rather than opening with the rest.
constexpr int kHighGuardianGrade = 4;
// Where a finger taps a card, from its middle, in layout units.
constexpr Vec2 kOffTheMiddle{6, 4};
// Into the rise of a fight's numbers and of a raid's calls, which are gone within a second.
constexpr double kFleetingSeconds = 0.3;
constexpr double kLevelUpShowSeconds = 3;
constexpr double kDuelSeconds = 12;
// A gold dungeon at the pictured level is over well within this.
constexpr double kDungeonSeconds = 300;

Ref<Node> MenuRoot() {
    return UIGameMenu::instance->goMenuRoot;
}

// The window that was placed last over the world, as the window manager places boxes and shows.
Ref<Node> Newest() {
    const Ref<Node> root = MenuRoot();
    return root->ChildCount() > 0 ? root->Child(root->ChildCount() - 1) : Ref<Node>{};
}

// Over the world, as the game places the boxes that are no screens.
Ref<Node> Placed(UI_TYPE type) {
    return UIObjectPool::instance->OpenUI(type, MenuRoot());
}

template <class Window>
Ref<Node> NodeOf(const Ref<Window>& window) {
    return window ? Ref<Node>(&window->GetNode()) : Ref<Node>{};
}

template <class Window>
Ref<Node> Shown() {
    const auto windows = Scenes::FindComponents<Window>();
    return windows.empty() ? Ref<Node>{} : Ref<Node>(&windows.front()->GetNode());
}

std::string SystemText(int index) {
    return CommonUtil::GetSystemStr(index);
}

// The taps of a player from the HUD to a screen, and the screen once it stands.
void TapThrough(Driver& game, std::initializer_list<std::string_view> taps) {
    for (const std::string_view tap : taps) {
        game.WaitFor(tap);
        game.Tap(tap);
    }
}

Ref<Node> OpenRandomBox(Driver& game, std::string_view goods) {
    TapThrough(game, {"Btn_Store", "다이아 상점", goods, "Buy"});
    game.WaitUntil([] { return static_cast<bool>(UIRandomBoxResult::instance); }, "the box's result", kPatientSeconds);
    return NodeOf(UIRandomBoxResult::instance);
}

// A screen that asks for its own guide as it opens has opened the tutorial already.
Ref<Node> OpenTutorial(UIGameMenu::TUTORIAL_TYPE type, Driver& game) {
    if (!UITutorialBase::instance) UIGameMenu::instance->OpenIngameTutorial(type);
    // The first step follows the player's yes to the guide.
    game.WaitFor("확인");
    game.Tap("확인");
    game.Wait(kSettleSeconds);
    game.TapAt({620, 40});
    return NodeOf(UITutorialBase::instance);
}

// A tutorial over the screen that a player reaches it on, opened as that screen's button opens it.
Ref<Node> OpenTutorialOver(UI_TYPE screen, UIGameMenu::TUTORIAL_TYPE type, Driver& game) {
    UIGameMenu::instance->OpenMenu(screen);
    game.Step(2);
    return OpenTutorial(type, game);
}

// A workshop tutorial without a script of its own, over the workshop's tab that it tells.
Ref<Node> OpenWorkshopTutorial(const std::string& tab, UIGameMenu::TUTORIAL_TYPE type, Driver& game) {
    UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
    game.Step(2);
    if (UIBlackSmith::instance) UIBlackSmith::instance->ClickTab(tab);
    return OpenTutorial(type, game);
}

// The rune screen offers its guide on its first opening; the screen's own picture shows that offer again.
constexpr int kRuneGuide = 15;
void ForgetRuneGuide(Driver& game) {
    if (sandbox::Player* player = game.Servers().game.sessions.ClientPlayer())
        sandbox::ForgetGuide(player->character, kRuneGuide);
    ObjectManager::instance->SystemGuideList.Remove(kRuneGuide);
}

// The hunting tutorial over the quest window's hunting page, where it begins.
Ref<Node> OpenHuntingTutorial(Driver& game) {
    UIGameMenu::instance->OpenMenu(UI_TYPE::QUEST);
    game.Step(2);
    if (UIQuestTop::instance) UIQuestTop::instance->ClicTypeTab(std::to_string(UIQuestTop::kHuntingTab));
    game.Step(2);
    return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::QUEST_HUNT, game);
}

// The scripted players of the pictures go by names and levels that players pick, not by what they stand for.
struct Adventurer {
    const char* name;
    PC_CLASS pcClass;
    int level;
};
constexpr Adventurer kPartyLeader{"푸른늑대", PC_LANCER, 46};
constexpr Adventurer kPartyMember{"별빛사수", PC_GUNNER, 43};
// The trade partner is of another class than the hero.
constexpr Adventurer kTrader{"황금손", PC_EDGEWALKER, 35};

constexpr Adventurer kGuildKnight{"강철의시온", PC_EXILESS, 48};
constexpr const char* kKnightsGuild = "강철늑대";
constexpr int kKnightsGuildMark = 0x0302;
const Vec3 kKnightOffset(-2.5f, 0, -1);

const Vec3 kLeaderOffset(2.2f, 0, -1.5f);
const Vec3 kMemberOffset(-2.2f, 0, -1);

sandbox::Player& AddAdventurer(sandbox::GameServer& server, const Adventurer& adventurer) {
    sandbox::Player& player = server.AddScriptedPlayer(adventurer.name, adventurer.pcClass);
    server.Get<sandbox::Attributes>().SetLevel(player, adventurer.level);
    return player;
}

// The guild's knight wears a knight's whole set and his class's knight's weapon, grown and enchanted as a player of
// his level has them.
void DressKnight(sandbox::GameServer& server, sandbox::Character& knight) {
    constexpr struct {
        int index;
        SLOT_NUMBER slot;
        uint8_t level;
        uint8_t enchant;
    } kSet[] = {{kKnightsHelm, SN_HEAD, 9, 4},       {kKnightsArmour, SN_CHEST, 10, 5},
                {kKnightsGloves, SN_GLOVE, 8, 3},    {kKnightsBoots, SN_BOOTS, 9, 4},
                {kKnightsBelt, SN_BELT, 7, 2},       {kKnightsNecklace, SN_NECKLACE, 8, 3},
                {kKnightsEarring, SN_EARRING, 6, 2}, {kKnightsRing, SN_RING, 7, 3}};
    std::erase_if(knight.items,
                  [](const sandbox::Item& item) { return item.inventory == IT_WEAR && item.slot != SN_WEAPON; });
    for (sandbox::Item& item : knight.items) {
        if (item.inventory != IT_WEAR) continue;
        item.index = kKnightsSword;
        item.level = 10;
        item.enchant = 7;
    }
    for (const auto& piece : kSet) {
        sandbox::Item& item = knight.items.emplace_back(server.Get<sandbox::Inventory>().Make(piece.index));
        item.inventory = IT_WEAR;
        item.slot = piece.slot;
        item.bits = IB_VESTED;
        item.level = piece.level;
        item.enchant = piece.enchant;
    }
}

// An upgrade of one item, pictured over the workshop's tab as the player asks for it: the tab takes the first weapon
// of the bag that it lists, as the bag's hand-over gives it, the player lays the material, presses the tab's button,
// and the server's answer plays the show.
struct PicturedUpgrade {
    UIGameMenu::DIRECTIONTYPE type;
    const char* tab;
    bool (*takes)(const ItemData& item);
    // The tab's button that sends the request.
    const char* button;
    // The kinds that join two items take a material of this index from the tab's list; the others take the first
    // material listed, or the last one where the first is kept for a later picture.
    int (*material)(const ItemData& item) = nullptr;
    bool takesLastMaterial = false;
    // An upgrade whose answer would take away what a later picture needs is played from the tab's state as its
    // answer would: these are the answer's values, and nothing is sent.
    void (*answer)(UIDirectionItemPage& page, const ItemData& item) = nullptr;
};

Ref<UIBlackSmith_Item> ListedMaterial(const UIBlackSmithTab& tab, const ItemData& chosen, bool isLast) {
    Ref<UIBlackSmith_Item> material;
    for (const Ref<UIBlackSmith_Item>& row : tab.GetNode().GetAllInTree<UIBlackSmith_Item>()) {
        if (!row->data || row->data.Get() == &chosen || row->m_IsBaseItem || row->m_IsUsed || !row->Shown()) continue;
        material = row;
        if (!isLast) break;
    }
    return material;
}

Ref<Node> PlayUpgradeDirection(const PicturedUpgrade& upgrade, Driver& game) {
    UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
    game.Step(2);
    if (!UIBlackSmith::instance) return {};
    UIBlackSmith::instance->ClickTab(upgrade.tab);
    game.Step(2);
    Shared<ItemData> chosen;
    for (const auto& [uid, item] : LocalPlayer()->itemList) {
        if (item->maintype == INVEN_TAB_TYPE::WEAPON && upgrade.takes(*item) &&
            (!chosen || item->slotNum < chosen->slotNum))
            chosen = item;
    }
    if (!chosen) throw Error(fmt::format("the bag holds no weapon for the workshop's tab {}", upgrade.tab));
    const Ref<UIBlackSmithTab> tab = UIBlackSmith::instance->ShownTab();
    tab->InsideItem(chosen);
    game.Step(2);
    const Ref<UIBlackSmith_Item> material = upgrade.material ? tab->MaterialRow(upgrade.material(*chosen))
                                                             : ListedMaterial(*tab, *chosen, upgrade.takesLastMaterial);
    if (!material) throw Error(fmt::format("the workshop's tab {} lists no material", upgrade.tab));
    tab->ClickRow(material);
    game.Step(2);
    if (upgrade.answer) {
        UIGameMenu::instance->OpenUIDirection(upgrade.type);
        const Ref<UIDirectionItemPage> page = UIDirectionPageBase::Of<UIDirectionItemPage>();
        if (!page) return {};
        upgrade.answer(*page, *chosen);
        page->PlayDirection();
        return NodeOf(page);
    }
    // The work succeeds, as the show is mostly seen on a success; a question before the work is answered yes.
    sandbox::GameServer& server = game.Servers().game;
    const sandbox::Luck luck = std::exchange(server.luck, sandbox::Luck::Always);
    game.Tap(upgrade.button);
    const auto playing = [] {
        const Ref<UIDirectionItemPage> page = UIDirectionPageBase::Of<UIDirectionItemPage>();
        return page && page->ActiveSelf();
    };
    game.WaitUntil(
        [&] {
            if (!playing() && game.Sees("확인")) game.Tap("확인");
            return playing();
        },
        "the upgrade's show", kPatientSeconds);
    server.luck = luck;
    return NodeOf(UIDirectionPageBase::Of<UIDirectionItemPage>());
}

constexpr PicturedUpgrade kPicturedUpgrades[] = {
    {UIGameMenu::DIRECTIONTYPE::ENCHANT, "1", [](const ItemData&) { return true; }, "EnchantButton"},
    // The promotion would turn one of the two pieces that the compose's picture joins.
    {UIGameMenu::DIRECTIONTYPE::PROMOTION, "2",
     [](const ItemData& item) {
         return item.gradeup_item_index != 0 && item.itemLevelMAX != 0 && item.itemLevel >= item.itemLevelMAX;
     },
     "PromoteButton", nullptr, false,
     [](UIDirectionItemPage& page, const ItemData& item) {
         page.itemIID = item.itemUID;
         page.next_item_index = item.gradeup_item_index;
     }},
    // The first copy listed is the raised piece that the inheritance's picture hands on.
    {UIGameMenu::DIRECTIONTYPE::TRANSCEND, "5",
     [](const ItemData& item) {
         return item.grade == 6 && item.itemLevelMAX != 0 && item.itemLevel >= item.itemLevelMAX;
     },
     "TranscendButton", nullptr, true},
    // The worn weapon, which the tab lists first and whose skill the tab's own picture offers to raise.
    {UIGameMenu::DIRECTIONTYPE::SKILLUP, "6",
     [](const ItemData& item) { return item.Skill_Index != 0 && item.IsWorn(); }, "SkillUpButton"},
};

const PicturedUpgrade kPicturedJoins[] = {
    // Two pieces of one grade at their highest level.
    {UIGameMenu::DIRECTIONTYPE::COMPOSE, "3",
     [](const ItemData& item) {
         return !item.IsWorn() && item.itemLevelMAX != 0 && item.itemLevel >= item.itemLevelMAX && item.grade < 6;
     },
     "ComposeButton", [](const ItemData& item) { return item.index(); }},
    // A fresh piece takes the levels of a raised one of its kind.
    {UIGameMenu::DIRECTIONTYPE::INHERITANCE, "9",
     [](const ItemData& item) { return !item.IsWorn() && item.grade == 6 && item.itemLevel <= 1; }, "InheritButton",
     [](const ItemData& item) { return item.index(); }},
};

Ref<Node> PlayUpgradeDirection(UIGameMenu::DIRECTIONTYPE type, Driver& game) {
    if (const auto join = std::ranges::find(kPicturedJoins, type, &PicturedUpgrade::type);
        join != std::end(kPicturedJoins))
        return PlayUpgradeDirection(*join, game);
    return PlayUpgradeDirection(*std::ranges::find(kPicturedUpgrades, type, &PicturedUpgrade::type), game);
}

// The level-up tab is pictured with its main piece and a full set of materials of the grades that are laid without a
// question, enough to lift it a level or more, so that the preview shows the gain.
constexpr int kLevelUpMaterials = 9;
constexpr int kLowMaterialGrade = 4;

// The player picks the first piece that the shown tab lists, and the tab's panel shows what the work takes.
void PickFirstWorkshopRow(Driver& game) {
    const Ref<UIBlackSmithTab> tab = UIBlackSmith::instance ? UIBlackSmith::instance->ShownTab() : nullptr;
    if (!tab) throw Error("the workshop shows no tab");
    const std::vector<Ref<UIBlackSmith_Item>> rows = tab->GetNode().GetAllInTree<UIBlackSmith_Item>();
    const auto listed =
        std::ranges::find_if(rows, [](const Ref<UIBlackSmith_Item>& row) { return static_cast<bool>(row->data); });
    if (listed == rows.end()) throw Error("the workshop's tab lists nothing");
    tab->ClickRow(*listed);
    game.Wait(kSettleSeconds);
    // A piece of a high grade is shown first and taken on the popup's word.
    if (game.Sees("Choose")) {
        game.Tap("Choose");
        game.Wait(kSettleSeconds);
    }
}

// The player lays pieces of the low grades that the shown tab lists as materials: the first ones it lists, then the
// last, which is of the lowest grade, so that the materials are of several grades.
void PickWorkshopMaterials(Driver& game, int first) {
    const Ref<UIBlackSmithTab> tab = UIBlackSmith::instance ? UIBlackSmith::instance->ShownTab() : nullptr;
    if (!tab) throw Error("the workshop shows no tab");
    std::vector<Ref<UIBlackSmith_Item>> rows;
    for (const Ref<UIBlackSmith_Item>& row : tab->GetNode().GetAllInTree<UIBlackSmith_Item>()) {
        if (row->data && !row->m_IsBaseItem && !row->m_IsUsed && row->data->grade <= kLowMaterialGrade &&
            row->data->maintype != INVEN_TAB_TYPE::GENERAL)
            rows.push_back(row);
    }
    if (std::ssize(rows) <= first) throw Error("the workshop's tab lists too few materials");
    for (int i = 0; i < first; ++i) tab->ClickRow(rows[i]);
    tab->ClickRow(rows.back());
    game.Wait(kSettleSeconds);
}

// The player joins the party of two scripted players, as their invitation is accepted by the stored default.
void JoinScriptedParty(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    sandbox::Player& leader = AddAdventurer(server, kPartyLeader);
    sandbox::Player& member = AddAdventurer(server, kPartyMember);
    // They stand a few steps from the hero, as a party does in town, rather than on its very spot.
    const sandbox::Player& hero = *server.sessions.ClientPlayer();
    for (const auto& [player, offset] : {std::pair{&leader, kLeaderOffset}, std::pair{&member, kMemberOffset}})
        server.Get<sandbox::Teleports>().Send(*player, hero.zone, hero.position + offset);
    sandbox::Party& parties = server.Get<sandbox::Party>();
    parties.Invite(leader, member);
    parties.Invite(leader, *server.sessions.ClientPlayer());
    game.WaitUntil([] { return LocalPlayer()->List_PartyMembers.size() == 3; }, "the party", kPatientSeconds);
}

// A scripted player leaves the world, so that it stands in none of the later pictures.
void Dismiss(Driver& game, const std::string& name) {
    sandbox::GameServer& server = game.Servers().game;
    const sandbox::Character* character = server.roster.Find(name);
    sandbox::Player* player = character ? server.world.FindPlayer(character->pid) : nullptr;
    if (!player) return;
    const auto oid = player->oid;
    server.Leave(*player);
    game.WaitUntil([oid] { return !ObjectManager::instance->GetObject(oid); }, "the leave of " + name, kPatientSeconds);
}

// The hero's friends: two who play now, and five who are away, who belong to no account, each since a time of its own.
struct AwayFriend {
    Adventurer adventurer;
    int64_t absenceSeconds;
};
constexpr AwayFriend kAwayFriends[] = {
    {{"은빛바람", PC_SOULEATER, 39}, (2 * 24 + 3) * 3600}, {{"달빛여우", PC_GUNNER, 27}, 5 * 3600},
    {{"붉은망치", PC_EXILESS, 52}, 9 * 24 * 3600},         {{"새벽이슬", PC_LANCER, 41}, 26 * 3600},
    {{"철갑곰", PC_EDGEWALKER, 33}, 4 * 24 * 3600},
};
constexpr int kNoAccount = 0;
const Adventurer* const kOnlineFriends[] = {&kGuildKnight, &kTrader};

void BefriendAdventurers(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    sandbox::Character& hero = server.sessions.ClientPlayer()->character;
    auto& friends = server.Get<sandbox::Friends>();
    for (const AwayFriend& friendAway : kAwayFriends) {
        const Adventurer& adventurer = friendAway.adventurer;
        sandbox::Character* away = server.roster.Find(adventurer.name);
        if (!away) {
            away = &server.CreateCharacter(kNoAccount, adventurer.name, adventurer.pcClass);
            away->level = adventurer.level;
            away->lastLogin = server.WireNow() - friendAway.absenceSeconds;
        }
        friends.Befriend(hero, *away);
    }
    for (const Adventurer* adventurer : kOnlineFriends)
        friends.Befriend(hero, AddAdventurer(server, *adventurer).character);
    game.WaitUntil(
        [] { return LocalPlayer()->FriendList.size() >= std::size(kAwayFriends) + std::size(kOnlineFriends); },
        "the friends", kPatientSeconds);
}

void DismissOnlineFriends(Driver& game) {
    for (const Adventurer* adventurer : kOnlineFriends) Dismiss(game, adventurer->name);
}

void LeaveScriptedParty(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    server.Get<sandbox::Party>().Leave(*server.sessions.ClientPlayer());
    game.WaitUntil([] { return LocalPlayer()->List_PartyMembers.empty(); }, "the leave", kPatientSeconds);
    Dismiss(game, kPartyLeader.name);
    Dismiss(game, kPartyMember.name);
}

// The party that the hero leads, of two players whom it invited by name from the party window, as the HUD's health
// panel shows them.
constexpr Adventurer kInvitedByName[] = {{"바람의창", PC_LANCER, 24}, {"노을빛", PC_SOULEATER, 38}};
// Beside the hero, to his right and left, clear of the panel and of the HUD's buttons.
const Vec3 kInvitedOffsets[] = {Vec3(1.6f, 0, 0.5f), Vec3(-1.6f, 0, 0.5f)};

void InviteByName(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    const sandbox::Player& hero = *server.sessions.ClientPlayer();
    for (std::size_t i = 0; i < std::size(kInvitedByName); ++i) {
        sandbox::Player& player = AddAdventurer(server, kInvitedByName[i]);
        server.Get<sandbox::Teleports>().Send(player, hero.zone, hero.position + kInvitedOffsets[i]);
    }
    TapThrough(game, {"파티원 초대", "이름으로"});
    for (std::size_t i = 0; i < std::size(kInvitedByName); ++i) {
        TapThrough(game, {"캐릭터 이름"});
        game.Type(kInvitedByName[i].name);
        game.Tap("초대");
        // The first answer makes the party, of the hero and the one invited.
        const std::size_t members = i + 2;
        game.WaitUntil([members] { return LocalPlayer()->List_PartyMembers.size() == members; },
                       fmt::format("{} in the party", kInvitedByName[i].name), kPatientSeconds);
    }
    game.Back();
}

// The merchant stands a few steps behind the hero and to its right, beside the fountain, where neither the ask nor
// the HUD hides him or his name.
const Vec3 kMerchantOffset(2.2, 0, 6);

// A scripted player steps up beside the hero; he is there once the client has loaded his body.
void StepUpBesideHero(Driver& game, sandbox::Player& player, const Vec3& offset) {
    sandbox::GameServer& server = game.Servers().game;
    const sandbox::Player& hero = *server.sessions.ClientPlayer();
    server.Get<sandbox::Teleports>().Send(player, hero.zone, hero.position + offset);
    game.WaitUntil(
        [oid = player.oid] {
            const Shared<ObjectData> body = ObjectManager::instance->GetObject(oid);
            return body && body->isLoadingComplete;
        },
        "the body of " + player.character.name, kPatientSeconds);
}

// A scripted merchant beside the player.
sandbox::Player& Merchant(Driver& game) {
    sandbox::Player& merchant = AddAdventurer(game.Servers().game, kTrader);
    StepUpBesideHero(game, merchant, kMerchantOffset);
    return merchant;
}

// The guild screens are pictured with the hero as the master of a guild of its own, with funds and coins to spend,
// beside the guilds of two scripted masters; the castle belongs to one of them and both guilds with funds bid for it.
// Each screen's picture is followed by the hero's dismissing the guild, as its master does, and the others' leaving.
constexpr std::string_view kHerosGuild = "은빛기사단";
constexpr int kHerosGuildMark = 0x0101;
constexpr int kGuildCoin = 14008;

struct RivalGuild {
    const char* master;
    PC_CLASS pcClass;
    const char* name;
    int mark;
};
constexpr RivalGuild kCastleOwner{"늑대왕", PC_EXILESS, "강철늑대", 0x0302};
constexpr RivalGuild kBidders[] = {{"달빛", PC_SOULEATER, "붉은달", 0x0504},
                                   {"별지기", PC_GUNNER, "푸른별", 0x0403},
                                   {"바람결", PC_EDGEWALKER, "바람의노래", 0x0205},
                                   {"검은깃", PC_LANCER, "흑요단", 0x0706}};
// What each of them bids, below the hero's guild.
constexpr int kRivalBids[] = {2'500, 1'800, 1'200, 900};

sandbox::Player& HeroOnServer(Driver& game) {
    sandbox::Player* hero = game.Servers().game.sessions.ClientPlayer();
    if (!hero) throw Error("the client is not in the world");
    return *hero;
}

// A guild's mark, on the guild and on what each member shows others, since founding stamped its members with none.
void MarkGuild(sandbox::GameServer& server, sandbox::GuildEntry& guild, int mark) {
    guild.mark = mark;
    for (const sandbox::GuildMemberEntry& member : guild.members)
        if (sandbox::Character* character = server.roster.Find(member.pid)) character->standing.guildMark = mark;
}

// The guild's knight beside the hero, in his guild with its mark, as others see him.
sandbox::Player& KnightBesideHero(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    sandbox::Player& knight = AddAdventurer(server, kGuildKnight);
    auto& guilds = server.Get<sandbox::Guilds>();
    sandbox::GuildEntry* guild = guilds.GuildOf(knight.character);
    if (!guild) guild = &guilds.Found(knight.character, kKnightsGuild);
    MarkGuild(server, *guild, kKnightsGuildMark);
    StepUpBesideHero(game, knight, kKnightOffset);
    return knight;
}

int FoundHerosGuild(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    sandbox::Player& hero = HeroOnServer(game);
    auto& guilds = server.Get<sandbox::Guilds>();
    sandbox::GuildEntry& guild = guilds.Found(hero.character, std::string(kHerosGuild));
    MarkGuild(server, guild, kHerosGuildMark);
    guild.level = 2;
    guild.gold = 12'400;
    guild.redDiamond = 350;
    // A week of the master's gifts toward the next level, and the words the master left for the members.
    guild.exp = 2'970;
    for (sandbox::GuildMemberEntry& member : guild.members) member.giveExpWeekly = member.giveExpTotal = 1'650;
    guild.notice =
        "이번 주 토요일 21시 은빛 성채 공성전에 참여합니다. 20시 50분까지 성채 앞 광장에 모여 주세요. 출석 체크와 "
        "기부도 잊지 마세요! 길드 레이드는 수요일과 금요일 22시에 엽니다. 레벨 40 이상은 정예 던전 파티를 길드 "
        "채팅으로 모집하니 함께해요. 공성전 보상은 참여 기록에 따라 나누고, 길드 상점의 버프 물약은 공성전 당일에만 "
        "구매해 주세요. 문의는 마스터에게 귓속말로 보내 주세요.";
    guild.introduction = "함께 성장하는 기사단입니다. 초보도 환영해요.";
    server.Get<sandbox::Inventory>().Give(hero, kGuildCoin, 420);
    guilds.Announce(hero);
    game.WaitUntil([] { return LocalPlayer()->GID != 0; }, "the hero's guild", kPatientSeconds);
    game.Step(2);
    return LocalPlayer()->GID;
}

void DismissHerosGuild(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    sandbox::Player& hero = HeroOnServer(game);
    server.Handle(hero, sandbox::Packet(C2G_GUILD).Byte(GP_DISMISS));
    game.WaitUntil([] { return LocalPlayer()->GID == 0; }, "the guild's end", kPatientSeconds);
    const int coins = sandbox::Inventory::Count(hero.character, kGuildCoin);
    if (coins > 0) server.Get<sandbox::Inventory>().Take(hero, kGuildCoin, coins);
}

// Knights who applied to the hero's guild and whom its master took in, with what each gave this week.
struct GuildMate {
    const char* name;
    PC_CLASS pcClass;
    int weeklyExp;
};
constexpr GuildMate kGuildMates[] = {{"백은기사", PC_EXILESS, 900},
                                     {"새벽총성", PC_GUNNER, 420},
                                     {"푸른창", PC_LANCER, 760},
                                     {"그림자춤", PC_SOULEATER, 180}};

void JoinHerosGuild(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    sandbox::Player& hero = HeroOnServer(game);
    auto& guilds = server.Get<sandbox::Guilds>();
    for (const GuildMate& mate : kGuildMates) {
        sandbox::Player& knight = server.AddScriptedPlayer(mate.name, mate.pcClass);
        server.Handle(knight, sandbox::Packet(C2G_GUILD).Byte(GP_JOIN_REQUEST).String(std::string(kHerosGuild)));
        sandbox::GuildEntry* guild = guilds.Find(kHerosGuild);
        sandbox::GuildMemberEntry* member = guild ? guild->Member(knight.character.pid) : nullptr;
        if (!member) throw Error(fmt::format("{} could not apply to the hero's guild", mate.name));
        member->giveExpWeekly = member->giveExpTotal = mate.weeklyExp;
        server.Handle(hero, sandbox::Packet(C2G_GUILD).Byte(GP_JOIN_ACCEPT).Int32(knight.character.pid));
    }
    game.WaitUntil([] { return GuildManager::instance->playerGuildMemberList.size() > std::size(kGuildMates); },
                   "the knights in the guild", kPatientSeconds);
    // The master has read the news of their applications before opening the guild's window.
    game.WaitUntil([] { return !UIMessageBox_NonBtn::goUIPopWnd && UIMessageBox_NonBtn::StanbyMsgList->empty(); },
                   "the news of the applications", kPatientSeconds);
    game.Step(2);
}

// The knights leave the guild and the town, so that its master may dismiss it.
void LeaveHerosGuild(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    for (const GuildMate& mate : kGuildMates) {
        const sandbox::Character* knight = server.roster.Find(mate.name);
        sandbox::Player* player = knight ? server.world.FindPlayer(knight->pid) : nullptr;
        if (player) server.Handle(*player, sandbox::Packet(C2G_GUILD).Byte(GP_QUIT));
    }
    game.Step(2);
    for (const GuildMate& mate : kGuildMates) Dismiss(game, mate.name);
}

int FoundRivalGuild(Driver& game, const RivalGuild& rival) {
    sandbox::GameServer& server = game.Servers().game;
    sandbox::Player& master = server.AddScriptedPlayer(rival.master, rival.pcClass);
    sandbox::GuildEntry& guild = server.Get<sandbox::Guilds>().Found(master.character, rival.name);
    MarkGuild(server, guild, rival.mark);
    guild.gold = 9'000;
    return guild.gid;
}

// The first bidder broke the two side gates and the second a ruin ball; the hero's guild broke the middle gate. The
// second bidder's first score comes before the first bidder's second, whose news redraws the siege panel's rows, each
// with the mark of its side.
void RivalsBreakGates(Driver& game) {
    constexpr std::pair<int, int> kBreaks[] = {{0, 2}, {1, 5}, {0, 4}};
    sandbox::GameServer& server = game.Servers().game;
    for (const auto& [bidder, object] : kBreaks) {
        const RivalGuild& rival = kBidders[bidder];
        if (!server.roster.Find(rival.master)) FoundRivalGuild(game, rival);
        const sandbox::Character* master = server.roster.Find(rival.master);
        sandbox::Player* player = master ? server.world.FindPlayer(master->pid) : nullptr;
        if (!player) throw Error(fmt::format("{} is not in the world", rival.master));
        server.Get<sandbox::Castles>().Strike(*player, object, kSiegeGateBlow);
    }
}

// As the war goes on the hero's guild takes the chariot and the red moon the right attack crystal, so that the siege's
// board shows what each attacker took beside the defender's row, which holds the rest.
void AttackersTakeObjects(Driver& game) {
    constexpr int kChariot = 11;
    constexpr int kRightAttackCrystal = 7;
    sandbox::GameServer& server = game.Servers().game;
    auto& castles = server.Get<sandbox::Castles>();
    castles.Strike(HeroOnServer(game), kChariot, kSiegeGateBlow);
    const sandbox::Character* master = server.roster.Find(kBidders[0].master);
    sandbox::Player* rival = master ? server.world.FindPlayer(master->pid) : nullptr;
    if (!rival) throw Error(fmt::format("{} is not in the world", kBidders[0].master));
    castles.Strike(*rival, kRightAttackCrystal, kSiegeGateBlow);
    game.Step(2);
}

// The siege is fought five minutes into the war by the castle's owner, who defends it, and the week's three best
// bidders: the hero's guild and the first two rivals. Each guild has brought a few fighters; the attackers fight over
// the middle attack crystal, the hero's knights before it, the red moon's on its left and the blue star's on its
// right, and the owner's master holds the yard's west side, out of the hero's sight. Each attacker stands in a line a
// few steps before the crystal, or a step nearer where his name would meet his neighbours', so that every name rides
// over a body of its own, clear of the others, of the panels and of the hero's name. They are as many as the options
// draw other players at first, so that no name in sight rides over a body left undrawn.
constexpr size_t kSiegeRivals = 2;
constexpr int64_t kSiegeBidsAgo = 4 * 86'400;
constexpr int kSiegeCrystal = 6;
struct SiegeFighter {
    const char* name;
    PC_CLASS pcClass;
    int level;
    std::string_view guild;
    // Where he fights.
    Vec3 place;
};
const SiegeFighter kSiegeFighters[] = {
    {"백은기사", PC_EXILESS, 48, kHerosGuild, Vec3(47.2f, 0, 23.0f)},
    {"새벽총성", PC_GUNNER, 47, kHerosGuild, Vec3(50.15f, 0, 23.0f)},
    {kBidders[0].master, kBidders[0].pcClass, 50, kBidders[0].name, Vec3(44.2f, 0, 23.0f)},
    {kBidders[1].master, kBidders[1].pcClass, 49, kBidders[1].name, Vec3(52.9f, 0, 23.0f)},
    {"새벽별", PC_LANCER, 45, kBidders[1].name, Vec3(51.4f, 0, 20.0f)},
    {kCastleOwner.master, kCastleOwner.pcClass, 50, kCastleOwner.name, Vec3(10.0f, 0, 14.0f)},
};
constexpr double kSiegeWalkSeconds = 15;

void SetUpSiegeWeek(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    const int ours = FoundHerosGuild(game);
    const int owner = FoundRivalGuild(game, kCastleOwner);
    auto& castles = server.Get<sandbox::Castles>();
    const int64_t bidTime = server.WireNow() - kSiegeBidsAgo;
    castles.Book().bids = {{.gid = ours, .gold = 3'000, .registerTime = bidTime}};
    for (size_t i = 0; i < kSiegeRivals; ++i) {
        castles.Book().bids.push_back({.gid = FoundRivalGuild(game, kBidders[i]),
                                       .gold = kRivalBids[i],
                                       .registerTime = bidTime + static_cast<int64_t>(i) + 1});
    }
    castles.GiveTo(owner);
    game.Step(2);
}

sandbox::Player& SiegeFighterOnServer(sandbox::GameServer& server, const SiegeFighter& fighter) {
    const sandbox::Character* character = server.roster.Find(fighter.name);
    sandbox::Player* player = character ? server.world.FindPlayer(character->pid) : nullptr;
    return player ? *player : AddAdventurer(server, {fighter.name, fighter.pcClass, fighter.level});
}

// Each fighter of a guild joins it, as one whom it takes in at once; its mark goes on all of them.
void JoinSiegeGuild(sandbox::GameServer& server, std::string_view name) {
    auto& guilds = server.Get<sandbox::Guilds>();
    sandbox::GuildEntry* guild = guilds.Find(name);
    if (!guild) throw Error(fmt::format("no guild {}", name));
    const int infoBit = guild->infoBit;
    guild->infoBit |= GIF_AUTO_JOIN;
    for (const SiegeFighter& fighter : kSiegeFighters) {
        if (fighter.guild != name) continue;
        sandbox::Player& player = SiegeFighterOnServer(server, fighter);
        server.Get<sandbox::Attributes>().SetLevel(player, fighter.level);
        if (!guilds.GuildOf(player.character)) {
            server.Handle(player, sandbox::Packet(C2G_GUILD).Byte(GP_JOIN_REQUEST).String(std::string(name)));
        }
        if (guilds.GuildOf(player.character) != guild) throw Error(fmt::format("{} is not in {}", fighter.name, name));
    }
    guild->infoBit = infoBit;
    MarkGuild(server, *guild, guild->mark);
}

void JoinSiegeMates(Driver& game) {
    JoinSiegeGuild(game.Servers().game, kHerosGuild);
    // The master has read the news of their coming before he sets out.
    game.WaitUntil([] { return !UIMessageBox_NonBtn::goUIPopWnd && UIMessageBox_NonBtn::StanbyMsgList->empty(); },
                   "the news of the knights", kPatientSeconds);
    game.Step(2);
}

void MusterSiegeFighters(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    JoinSiegeGuild(server, kCastleOwner.name);
    for (size_t i = 0; i < kSiegeRivals; ++i) JoinSiegeGuild(server, kBidders[i].name);
    std::vector<sandbox::Player*> fighters;
    for (const SiegeFighter& fighter : kSiegeFighters) {
        sandbox::Player& player = SiegeFighterOnServer(server, fighter);
        server.Handle(player, sandbox::Packet(C2G_CASTLE).Byte(CASTLEP_ENTER_CASTLE).Int32(1));
        if (!server.Get<sandbox::Castles>().IsSiegeMap(player.zone.map)) {
            throw Error(fmt::format("{} did not come in", fighter.name));
        }
        player.goal = fighter.place;
        fighters.push_back(&player);
    }
    game.WaitUntil(
        [&] {
            return std::ranges::all_of(fighters, [](const sandbox::Player* fighter) {
                const Shared<ObjectData> body = ObjectManager::instance->GetObject(fighter->oid);
                return !fighter->goal && body && body->isLoadingComplete;
            });
        },
        "the fighters at their places", kSiegeWalkSeconds);
}

// What the fighters call to those near them as they strike, as their clients send it.
constexpr std::pair<const char*, const char*> kSiegeCalls[] = {
    {"백은기사", "가운데 공격의 수정부터 부숩시다!"},
    {kBidders[0].master, "이 수정은 붉은달이 가져간다!"},
    {"새벽총성", "붉은달이 왼쪽에 붙었어요, 서둘러요!"},
};

void StrikeAtCrystals(Driver& game) {
    constexpr double kMidSwingSeconds = 0.3;
    sandbox::GameServer& server = game.Servers().game;
    for (const auto& [name, text] : kSiegeCalls) {
        const sandbox::Character* character = server.roster.Find(name);
        sandbox::Player* speaker = character ? server.world.FindPlayer(character->pid) : nullptr;
        if (!speaker) throw Error(fmt::format("{} is not in the world", name));
        server.Handle(*speaker, sandbox::Packet(C2G_CHAT).Byte(CT_SIGHT).String(
                                    Format("[ffffff][url=NAME:{0}]{0}[/url] : {1}[-]", name, text)));
    }
    const auto& objects = server.Get<sandbox::Castles>().Objects();
    const auto crystal = std::ranges::find(objects, kSiegeCrystal, &sandbox::SiegeObject::index);
    if (crystal == objects.end()) throw Error("the crystal does not stand");
    for (const SiegeFighter& fighter : kSiegeFighters) {
        if (fighter.guild == kCastleOwner.name) continue;
        sandbox::Player& player = SiegeFighterOnServer(server, fighter);
        server.Get<sandbox::Combat>().Cast(player, BasicAttackOf(fighter.pcClass), crystal->oid);
    }
    game.Wait(kMidSwingSeconds);
}

// The castle as the week's bids stand, after a war that the owner won.
void SetUpCastleWeek(Driver& game) {
    sandbox::GameServer& server = game.Servers().game;
    const int ours = FoundHerosGuild(game);
    const int owner = FoundRivalGuild(game, kCastleOwner);
    auto& castles = server.Get<sandbox::Castles>();
    const int64_t now = server.WireNow();
    castles.Book().bids = {{.gid = ours, .gold = 3'000, .registerTime = now - 7'200}};
    for (size_t i = 0; i < std::size(kBidders); ++i) {
        castles.Book().bids.push_back({.gid = FoundRivalGuild(game, kBidders[i]),
                                       .gold = kRivalBids[i],
                                       .registerTime = now - 3'600 + static_cast<int64_t>(i)});
    }
    castles.SetLastWar({{owner, 1'450},
                        {ours, 900},
                        {castles.Book().bids[1].gid, 350},
                        {castles.Book().bids[2].gid, 120},
                        {castles.Book().bids[3].gid, 60}});
    castles.GiveTo(owner);
    game.Step(2);
}

void PutAwayCastleWeek(Driver& game) {
    auto& castles = game.Servers().game.Get<sandbox::Castles>();
    castles.Book().bids.clear();
    castles.SetLastWar({});
    castles.GiveTo(0);
    DismissHerosGuild(game);
    Dismiss(game, kCastleOwner.master);
    for (const RivalGuild& rival : kBidders) Dismiss(game, rival.master);
}

void WaitOutArrivalBanner(Driver& game) {
    game.WaitUntil([] { return UIGame::instance && !UIGame::instance->mapLoadSpr->GetNode().ActiveSelf(); },
                   "the end of the arrival banner", kPatientSeconds);
}

constexpr int kHitTaken = 72;
constexpr int kCriticalTaken = 158;
constexpr int kDrained = 85;
int healthBeforeTheHits = 0;

// A wolf of the meadow, which stands up to the hero a few steps ahead of him and to his left, and holds its ground
// while the pictures are taken: the fight's numbers, the bars over heads and the death box are pictured where a
// player meets them, in the field before a foe.
constexpr int kFieldFoe = 104;
constexpr float kFoeAhead = 4;
constexpr float kFoeAside = -2.5f;
// Where the player touches the foe: its back.
constexpr float kFoeTouchHeight = 0.6f;
// Some ten degrees round.
constexpr float kTowardsFoePixels = 40;
const Vec3 kKnightAcrossFromFoe(2.2f, 0, 1.5f);

sandbox::Npc& FoeAhead(Driver& game) {
    sandbox::World& world = game.Servers().game.world;
    game.WaitUntil([] { return !UIGame::instance->mapLoadSpr->GetNode().ActiveSelf(); }, "the map's name",
                   kMapNameSeconds);
    const sandbox::Player& hero = HeroOnServer(game);
    for (sandbox::Npc* npc : world.Npcs()) {
        if (npc->row.index == kFieldFoe && npc->zone == hero.zone && !npc->IsDead() &&
            Distance(npc->position, hero.position) < 2 * kFoeAhead)
            return *npc;
    }
    const Node& view = Camera::Main()->GetNode();
    const Vec3 ahead = Normalized(Vec3(view.Forward().x, 0, view.Forward().z));
    const Vec3 right = Normalized(Vec3(view.Right().x, 0, view.Right().z));
    const Vec3 toHero = -(ahead * kFoeAhead + right * kFoeAside);
    const float facing = std::atan2(toHero.x, toHero.z) * kRadiansToDegrees;
    sandbox::Npc& foe = world.Spawn(kFieldFoe, hero.zone, hero.position - toHero, facing);
    foe.busyUntil = std::numeric_limits<double>::max();
    game.WaitUntil(
        [oid = foe.oid] {
            const Shared<ObjectData> body = ObjectManager::instance->GetObject(oid);
            return body && body->isLoadingComplete;
        },
        "the foe's body", kPatientSeconds);
    game.Wait(kSettleSeconds);
    return foe;
}

// A unique spear, which the merchant shares into the chat as players share what they sell.
constexpr int kSharedSpear = 40;

struct TownTalk {
    const Adventurer* speaker;
    CHAT_TYPE channel;
    const char* text;
    // An item whose link goes before the text, 0 for none.
    int sharedItem = 0;
};
const TownTalk kTownTalk[] = {
    {&kGuildKnight, CT_ALL, "강철늑대 길드에서 공성전 함께하실 분 모십니다."},
    {&kPartyMember, CT_SIGHT, "안녕하세요! 오늘 처음 왔어요."},
    {&kPartyLeader, CT_SIGHT, "반갑습니다~ 모르는 거 있으면 물어보세요."},
    {&kTrader, CT_ALL, "방어구 강화 주문서 대량 구매합니다."},
    {&kPartyMember, CT_SIGHT, "초원에 늑대가 많던데 몇 레벨부터 가나요?"},
    {&kGuildKnight, CT_SIGHT, "10레벨 넘으면 괜찮아요. 물약은 꼭 챙기세요."},
    {&kPartyLeader, CT_ALL, "월드 보스 곧 나옵니다. 협곡으로 모이세요!"},
    {&kPartyLeader, CT_ALL, "레이드 같이 가실 분 구합니다! 전투력 5,000 이상"},
    {&kTrader, CT_ALL, "희귀 강화석 팝니다. 귓속말 주세요."},
    {&kPartyMember, CT_SIGHT, "분수대 앞에서 잠깐 기다려 주세요~"},
    {&kGuildKnight, CT_SIGHT, "강철늑대 길드원 모집 중입니다. 초보도 환영해요."},
    {&kPartyLeader, CT_SIGHT, "다들 좋은 하루 보내세요!"},
    {&kPartyMember, CT_SIGHT, "물약 상인은 어디 있나요?"},
    {&kGuildKnight, CT_SIGHT, "광장 왼쪽 천막 아래에 있어요."},
    {&kPartyLeader, CT_ALL, "망령 기사 토벌 파티 한 자리 남았습니다."},
    {&kTrader, CT_SIGHT, "팝니다. 관심 있으시면 귓속말 주세요.", kSharedSpear},
    {&kPartyMember, CT_SIGHT, "감사합니다! 다녀올게요."},
    {&kTrader, CT_WISPER, "강화석 필요하시면 말씀 주세요. 싸게 드릴게요."},
};

// A client puts the speaker's name and the channel's colour into the text it sends; a whisper to the hero starts with
// the hero's name.
std::string SaidAsAClientSaysIt(const TownTalk& talk) {
    if (talk.channel == CT_WISPER) return LocalPlayer()->szName + " " + talk.text;
    std::string text = talk.text;
    if (const auto item = GetTable<XML_Item_Table>()->Find(talk.sharedItem)) {
        // The item page's link: index, level and enchantment, five option pairs, and the skill with its level.
        const std::string link =
            Format("[url=itemIndex:{0}:1:0:0:0:0:0:0:0:0:0:0:0:0:0][{1}][/url]", item->index, item->name);
        text = CommonUtil::GetGradeNameColor(link, item->grade) + " " + text;
    }
    const std::string line = Format("[url=NAME:{0}]{0}[/url] : {1}", talk.speaker->name, text);
    return (talk.channel == CT_ALL ? "[ffff00][전체] " : "[ffffff]") + line + "[-]";
}

// The buff that marks a player who has killed others.
constexpr int kKillersMark = 101002;

// The guardian book, where the guardians' shows play between a request and its result.
void OpenGuardianBook(Driver& game) {
    UIGameMenu::instance->OpenMenu(UI_TYPE::GURDIANBOOK);
    game.Step(2);
}

// What the hero has just found, given by the game server as a drop would give it.
void GiveHero(Driver& game, int index, int count) {
    sandbox::Player* hero = game.Servers().game.sessions.ClientPlayer();
    if (!hero) throw Error("the client is not in the world");
    game.Servers().game.Get<sandbox::Inventory>().Give(*hero, index, count);
    game.Step(2);
}

// The player taps a guardian's cell in the book's list.
void PickBookGuardian(Driver& game, int index) {
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    if (!page) throw Error("the guardian book did not open");
    for (const Ref<UIGuardianBookItem>& cell : page->bookItemList) {
        if (cell && cell->GetNode().Active() && cell->guardianData && cell->guardianData->index == index) {
            game.Tap(cell->GetNode());
            game.Step(2);
            return;
        }
    }
    throw Error(fmt::format("the book lists no guardian {}", index));
}

// A guardian show that the server's answer has started, once it carries what the answer brought.
template <class Show>
Ref<Node> PlayingShow(Driver& game, bool (*isFed)(const Show&)) {
    const auto show = [] { return UIDirectionPageBase::Of<Show>(); };
    game.WaitUntil([&] { return show() && show()->GetNode().Active() && isFed(*show()); }, "the show of the answer");
    return Ref<Node>(&show()->GetNode());
}

// What the merchant of the town puts up in a trade: the blessed scrolls that he calls out in the chat.
constexpr int kTradedScroll = 13011;
constexpr int kTradedScrolls = 3;
// The hero greets him first, and he answers as every scripted player answers a whisper.
constexpr std::string_view kHerosGreeting = "안녕하세요! 강화 주문서 보고 왔어요.";
constexpr std::string_view kTradersPitch[] = {
    "축복받은 무기 강화 주문서 세 장 있어요.",
    "어제 던전에서 모아 둔 거라 바로 쓰실 수 있어요.",
    "무기라면 창이든 검이든 다 됩니다.",
    "세 장에 3,000골드면 드릴게요. 골드를 올려 주세요.",
};
constexpr std::string_view kTradersLock = "제 쪽은 잠금 걸어 두었어요.";
constexpr std::string_view kTradersThanks = "확인했습니다. 잠금 누르시면 바로 거래할게요.";
constexpr std::string_view kTradedGold = "3000";
// Long enough for a toast of the trade to have gone.
constexpr double kTradeToastSeconds = 2.5;

struct Filling {
    UI_TYPE type;
    Ref<Node> (*open)(Driver& game);
    // Leaves the town as it was, where destroying the screen is not enough.
    void (*putAway)(Driver& game) = nullptr;
    // For a screen that goes away by itself sooner than the others settle.
    double settleSeconds = kSettleSeconds;
    // A row of a pool that the HUD keeps, which goes back to its pool rather than being destroyed.
    bool isPooled = false;
    // A show whose end opens a result popup on the screen that asked for it, pictured as its popup.
    bool picturesResult = false;
};

// The strip of notices over the world, while it shows a notice.
bool NoticeIsUp() {
    if (!UIIngameMsg::instance) return false;
    const Ref<Label> label = UIIngameMsg::instance->GetNode().GetInTree<Label>();
    return label && label->GetNode().Active() && !label->Text().empty();
}

// Taps the held festival outfit in the open wardrobe, which opens its page.
void TapHeldOutfit(Driver& game) {
    if (!UICostume::instance) return;
    for (const Ref<UIInventoryItem>& slot : UICostume::instance->GetNode().GetAllInTree<UIInventoryItem>()) {
        if (slot->data && slot->data->index() == kHeldOutfit) UICostume::instance->clickItemicon(slot);
    }
    game.Step(2);
}

const Filling kFillings[] = {
    // The menu is opened once the notice of the hour has passed, as it would otherwise run on beneath the panel.
    {UI_TYPE::MENU,
     [](Driver& game) {
         game.WaitUntil([] { return !NoticeIsUp(); }, "the notice to pass", kPatientSeconds);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::MENU);
     }},
    // What a dungeon's entry answers a hero, alive and well in the town, who has used the day's entries.
    {UI_TYPE::MSGBOX,
     [](Driver&) {
         UIMessageBox::Open(SystemText(5502));
         return UIMessageBox::goUIPopWnd;
     }},
    // What the game asks before the hero puts on an item that binds to its wearer.
    {UI_TYPE::MSGBOX_TWOBTN,
     [](Driver&) {
         AskToBind("AnswerYes", {});
         return UIMessageBox_TwoButton::goUIPopWnd;
     }},
    {UI_TYPE::MSGBOX_SMALLTWOBTN,
     [](Driver&) {
         UIMessageSmallBox_TwoButton::Open(SystemText(10067), "AnswerYes", "AnswerNo", {});
         return UIMessageSmallBox_TwoButton::goUIPopWnd;
     }},
    {UI_TYPE::MSGBOX_MONEY,
     [](Driver&) {
         UIMessageBox_Money::Open(0, Format(SystemText(20030), 30), "x30", "AnswerYes", {});
         return UIMessageBox_Money::goUIPopWnd;
     }},
    {UI_TYPE::MSGBOX_STRINGCHECK,
     [](Driver&) {
         UIMessageBox_StringCheck::Open("길드 해산", "길드를 해산하려면 '해산'을 입력하세요.", "AnswerYes", {}, "해산");
         return UIMessageBox_StringCheck::goUIPopWnd;
     }},
    {UI_TYPE::MSGBOX_NOTICE,
     [](Driver&) {
         UIMessageBox_Notice::Open(SystemText(40019));
         return UIMessageBox_Notice::goUIPopWnd;
     }},
    // The world map's way to a townsperson: the box shows only the buttons of that kind of way.
    {UI_TYPE::MSGBOX_CHASE,
     [](Driver&) {
         UIMessageBox_Chase::Open(kMerchant);
         return UIMessageBox_Chase::goUIPopWnd;
     }},
    {UI_TYPE::MSGBOX_NONBTN,
     [](Driver&) {
         UIMessageBox_NonBtn::Open("보상이 우편으로 지급됐습니다.", 5);
         return UIMessageBox_NonBtn::goUIPopWnd;
     }},
    // The guild raid boss's call over the HUD, as the player in the raid hears it when the boss wakes: the altar's
    // boss leaves and is there again at his place, as in a copy of the raid that its first member's coming fills, and
    // calls. The player, who has come up the aisle to the boss and watches it beside the raid's clock, drags the view
    // up a little and touches the boss again, whose name a boss shows only to the one who has picked it.
    {UI_TYPE::INGAMEMSG,
     [](Driver& game) {
         UserInput::instance->Post(LookEvent{{0, -kAltarLookUpPixels}});
         game.Step(kTurnFrames);
         sandbox::World& world = game.Servers().game.world;
         const sandbox::Zone zone = HeroOnServer(game).zone;
         const auto bosses = world.Npcs();
         const auto boss = std::ranges::find_if(bosses, [&](const sandbox::Npc* npc) {
             return npc->row.index == kGuildRaidBoss && npc->zone == zone && !npc->IsDead();
         });
         if (boss == bosses.end()) throw Error("the guild raid has no boss");
         const Vec3 home = (*boss)->position;
         const float facing = (*boss)->facing;
         world.Remove(**boss);
         game.Step(2);
         // Not newly born, so that it stands rather than rising out of its bow.
         world.Spawn(kGuildRaidBoss, zone, home, facing).bornAt = -1;
         game.WaitUntil([] { return static_cast<bool>(UIMessageBox_ingame::goUIPopWnd); }, "the boss's call",
                        kPatientSeconds);
         game.WaitUntil([] { return static_cast<bool>(StandingBoss()); }, "the boss", kFleetingSeconds);
         const auto place = ProjectToLayout(*Camera::Main(), StandingBoss()->Position() + kUp * kBossTouchHeight);
         if (!place) throw Error("the boss is out of sight");
         game.TapAt(*place);
         // The call stands over the top of the view: the player turns the view on until the boss's name is clear of
         // it. The boss that left is still held as it goes; the one that came back carries the bar.
         const auto nameRect = []() -> std::optional<Rect> {
             for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
                 if (object->isBossMonster && object->gageBar) return BossNameRect(*object);
             }
             return std::nullopt;
         };
         const auto callRect = [] {
             Rect call;
             for (const Ref<Label>& line : UIMessageBox_ingame::goUIPopWnd->GetAllInTree<Label>()) {
                 call = call.Empty() ? line->WorldRect() : call.Union(line->WorldRect());
             }
             return call;
         };
         bool isClear = false;
         for (int step = 0; step < kFramingSteps * 2 && !isClear; ++step) {
             game.Step(1);
             if (!UIMessageBox_ingame::goUIPopWnd) throw Error("the boss's call went before the view was turned");
             const std::optional<Rect> name = nameRect();
             if (!name) continue;
             isClear = !name->Overlaps(callRect());
             // A drag to the right slides what the view shows to the left, away from the call's middle.
             if (!isClear)
                 UserInput::instance->Post(
                     LookEvent{{name->Center().x < 0 ? kCallFramingPixels : -kCallFramingPixels, 0}});
         }
         if (!isClear) throw Error("the boss's name stays under its call");
         game.Step(1);
         return UIMessageBox_ingame::goUIPopWnd;
     },
     nullptr, kFleetingSeconds},
    {UI_TYPE::EMERGENCY_MSG,
     [](Driver&) {
         UIGameMenu::instance->OpenEmergencyMsg("10분 뒤 서버점검이 시작됩니다.\n안전한 곳에서 접속을 종료해 주세요.");
         return Shown<UIEmegencyMessageBox>();
     }},
    {UI_TYPE::FORCEDWARNNING,
     [](Driver&) {
         const Ref<Node> box = UIObjectPool::instance->OpenUI(UI_TYPE::FORCEDWARNNING, MenuRoot());
         if (box) box->Get<UIForcedWarnning>()->SetForcedType(UIForcedWarnning::FORCED_TYPE::CC_KICK);
         return box;
     }},
    // The event package offer comes over the town as a quest hands it out.
    {UI_TYPE::OPENEVENT,
     [](Driver&) {
         UIGameMenu::instance->OpenEventPakage();
         const auto packages = Scenes::FindComponents<UIOpenEventPackage>();
         return packages.empty() ? Ref<Node>{} : Ref<Node>(&packages.front()->GetNode());
     }},
    // The player turns the view a little first, so that the townspeople's names stand clear of the box's edges.
    {UI_TYPE::QUEST_REWARD,
     [](Driver& game) {
         UserInput::instance->Post(LookEvent{kRewardAsidePixels});
         game.Step(kTurnFrames);
         // A level 50 character has finished its quests, so the reward is that of the first quest which has one.
         const auto& quests = GetTable<TXGameTable::XML_Quest2_Table>()->quest;
         const auto rewarded = std::ranges::find_if(quests, [](const auto& row) { return !row.reward.empty(); });
         if (rewarded == quests.end()) throw Error("no quest has a reward");
         const auto quest = MakeShared<QuestData>();
         quest->SetQuestNum(rewarded->index);
         if (const auto reward = UIGameMenu::instance->Open<UIQuestReward>(UI_TYPE::QUEST_REWARD))
             reward->SetQuest(quest);
         return Shown<UIQuestReward>();
     },
     // The sample quest is none that the character runs, so only the HUD comes back, as the reward button brings it.
     [](Driver& game) {
         ShowQuestHud(true);
         UserInput::instance->Post(LookEvent{-kRewardAsidePixels});
         game.Step(kTurnFrames);
     }},
    // The player has turned the view to the lamp and the shop across the square: ahead, the nearest lamp stands
    // behind the view and only its shadow would reach in.
    {UI_TYPE::SYSTEMGUIDE_REWARD,
     [](Driver& game) {
         UserInput::instance->Post(LookEvent{kGuideRewardAsidePixels});
         game.Step(kTurnFrames);
         const auto& guides = GetTable<XML_GameData_Table>()->SystemGuides();
         const auto rewarded =
             std::ranges::find_if(guides, [](const auto& guide) { return guide.reward_item_index[0] != 0; });
         if (rewarded == guides.end()) throw Error("no guide has a reward");
         UIGameMenu::instance->OpenSystemGuideResult(rewarded->index);
         return NodeOf(UISystemGguideReward::instance);
     },
     [](Driver& game) {
         game.Tap("OK_Btn");
         UserInput::instance->Post(LookEvent{-kGuideRewardAsidePixels});
         game.Step(kTurnFrames);
     }},
    // The bag's best weapon with a signature skill, of the highest grade and level, with the random option lines of
    // its grade.
    {UI_TYPE::ITEMPOPUPINFO,
     [](Driver&) {
         Shared<ItemData> spear;
         for (const Shared<ItemData>& item : ObjectManager::instance->playerData->itemList.Values()) {
             if (item->maintype != INVEN_TAB_TYPE::WEAPON || item->Skill_Index == 0) continue;
             if (!spear || std::pair(item->grade, item->itemLevel) > std::pair(spear->grade, spear->itemLevel))
                 spear = item;
         }
         if (!spear) throw Error("the bag holds no weapon");
         if (const auto info = UIGameMenu::instance->Open<UIItemPopupInfo>(UI_TYPE::ITEMPOPUPINFO))
             info->SetInfo(spear);
         return Shown<UIItemPopupInfo>();
     }},
    // What came in while the bag was full: the HUD's gift popup, with the items that the delivery held.
    {UI_TYPE::POPUPITEMRECEIVE,
     [](Driver&) {
         UIGame::instance->ClickOpenPopupItemReceive();
         if (!UIPopupReceive::instance) return Ref<Node>{};
         for (const auto& [index, count] : {std::pair{kHpPotion, 10}, std::pair{kWeaponScroll, 5}}) {
             const auto item = MakeShared<ItemData>(index);
             item->itemCount = count;
             UIPopupReceive::instance->AddItemData(item);
         }
         UIPopupReceive::instance->AddMoney(sandbox::kGold, 5000);
         UIPopupReceive::instance->SetItemList();
         return NodeOf(UIPopupReceive::instance);
     }},
    // The sheet of the guild's knight, as the player opens it: a tap on him beside the hero, his panel, and the menu's
    // "정보 보기". He wears a knight's gear of grown levels, and the sandbox answers with what it holds of him.
    {UI_TYPE::UITARGETCHARSTATUS,
     [](Driver& game) {
         sandbox::GameServer& server = game.Servers().game;
         sandbox::Character* character = server.roster.Find(kGuildKnight.name);
         if (!character) character = &server.CreateCharacter(0, kGuildKnight.name, kGuildKnight.pcClass);
         DressKnight(server, *character);
         const sandbox::Player& knight = KnightBesideHero(game);
         game.Step(2);
         const Shared<ObjectData> body = ObjectManager::instance->GetObject(knight.oid);
         if (!body) throw Error("the knight is gone");
         const auto place = ProjectToLayout(*Camera::Main(), body->Position() + Vec3(0, 0.6f, 0));
         if (!place) throw Error("the knight is out of sight");
         game.TapAt(*place);
         game.Tap(Format("Lv.{0} {1}", kGuildKnight.level, kGuildKnight.name));
         game.Tap("정보 보기");
         game.WaitUntil([] { return static_cast<bool>(UITargetCharStatus::instance); }, "the sheet", kPatientSeconds);
         return NodeOf(UITargetCharStatus::instance);
     },
     [](Driver& game) { Dismiss(game, kGuildKnight.name); }},
    // The end of the undercroft's hunt, where the player meets it: the hero, strong enough for the skeletons, fells
    // them on its own.
    {UI_TYPE::DESTROYQUESTRESULT,
     [](Driver& game) {
         game.WaitFor("토벌 성공", kPatientSeconds);
         return Shown<UIDestroyQuestResult>();
     }},
    // Numbers of a fight over the character, before the foe: a hit taken, a critical one and drained health.
    // The health bars show what the numbers say: the server lowers the hero's health by the hits less the drain.
    {UI_TYPE::DAMAGETEXTITEM,
     [](Driver& game) {
         const Shared<ObjectData> hero = LocalObject();
         sandbox::Player* player = game.Servers().game.sessions.ClientPlayer();
         if (!hero || !player) throw Error("the client is not in the world");
         FoeAhead(game);
         healthBeforeTheHits = player->hp;
         const int healthAfter = player->hp - kHitTaken - kCriticalTaken + kDrained;
         game.Servers().game.Get<sandbox::Attributes>().SetHp(*player, healthAfter);
         game.WaitUntil([&] { return hero->status.cur_hp == healthAfter; }, "the hits", kPatientSeconds);
         // A body that was made again has lost its anchor, and the first number would only make a new one.
         UIGame::instance->AddTextRoot(*hero);
         UIGame::instance->AddText(hero->nOID, kHitTaken, DAMAGETEXTTYPE::NORMAL, true);
         UIGame::instance->AddText(hero->nOID, kCriticalTaken, DAMAGETEXTTYPE::CRITICAL, true);
         UIGame::instance->AddText(hero->nOID, kDrained, DAMAGETEXTTYPE::HPABSORB, true);
         return Shown<UIDamageTextItem>();
     },
     [](Driver& game) {
         sandbox::Player* player = game.Servers().game.sessions.ClientPlayer();
         if (!player) return;
         game.Servers().game.Get<sandbox::Attributes>().SetHp(*player, healthBeforeTheHits);
         game.WaitUntil([] { return LocalObject()->status.cur_hp == healthBeforeTheHits; }, "the healing",
                        kPatientSeconds);
     },
     kFleetingSeconds, true},
    // The back key in the town asks whether to quit.
    {UI_TYPE::UIQUITBOX,
     [](Driver& game) {
         game.Back();
         game.Step(2);
         return Newest();
     }},
    // The popup of a hero who has used a quest booster from its bag a moment before.
    {UI_TYPE::UIQUEST_BOOSTER_POPUP,
     [](Driver& game) {
         UseQuestBooster(game);
         return Placed(UI_TYPE::UIQUEST_BOOSTER_POPUP);
     }},
    // As a player meets it in the world: the connection goes while the servers go into maintenance, and the reconnect
    // finds them there. Once they are back, the player reconnects. The other id of the template is pictured at the
    // character list, where the way back to the servers meets it.
    {UI_TYPE::SERVERCHECKBOX,
     [](Driver& game) {
         game.Servers().web.Steer([](sandbox::WebScript& script) { script.maintenance = true; });
         game.Servers().GoDown();
         game.WaitFor("재접속", kPatientSeconds);
         game.Tap("재접속");
         game.WaitUntil([] { return static_cast<bool>(UIServerCheck::instance); }, "the server check", kPatientSeconds);
         return NodeOf(UIServerCheck::instance);
     },
     [](Driver& game) {
         UIServerCheck::instance->GetNode().DestroyNow();
         game.Servers().web.Steer([](sandbox::WebScript& script) { script.maintenance = false; });
         game.Servers().ComeBack();
         game.Tap("재접속");
         game.WaitUntil([] { return !UIReconnectBox::instance; }, "the end of the reconnect", kPatientSeconds);
         WaitUntilInWorld(game);
     }},
    // Far enough into the show that the circle has filled and the new level's gains are written.
    {UI_TYPE::UILEVELUPSHOW,
     [](Driver&) {
         UIGameMenu::instance->OpenLevelupShow();
         return Newest();
     },
     nullptr, kLevelUpShowSeconds},
    // The bars over heads: the hero's, that of a guild's knight who stands in front of it, with the guild's line, and
    // the foe's, whom the player has picked.
    {UI_TYPE::OBJECTINFOITEM2,
     [](Driver& game) {
         const sandbox::Npc& foe = FoeAhead(game);
         // The knight stands on the hero's other side from the foe, so that his plate keeps off the foe's ring.
         StepUpBesideHero(game, KnightBesideHero(game), kKnightAcrossFromFoe);
         // A monster shows its bar to one who has picked it: the player touches the foe.
         const Shared<ObjectData> body = ObjectManager::instance->GetObject(foe.oid);
         const auto place =
             body ? ProjectToLayout(*Camera::Main(), body->Position() + kUp * kFoeTouchHeight) : std::nullopt;
         if (!place) throw Error("the foe is out of sight");
         game.TapAt(*place);
         return game.Find("ObjectInfoItem2");
     },
     [](Driver& game) { Dismiss(game, kGuildKnight.name); }, kSettleSeconds, true},
    // The arena window with the first buff ticked for the next duel, whose description then shows under the row.
    {UI_TYPE::BATTLE_SOLO,
     [](Driver& game) {
         const Ref<Node> window = UIGameMenu::instance->OpenMenu(UI_TYPE::BATTLE_SOLO);
         game.Step(2);
         game.Tap("Buffs/0");
         return window;
     }},
    // The second duel won in a day, against the first opponent that the arena offers, whose copy falls: the two wins
    // lift the hero past the fifth of the arena and make a streak. The OK button leads back to the town.
    {UI_TYPE::PVPRESULT,
     [](Driver& game) {
         TapThrough(game, {"Btn_Menu", "Btn_PVP", "Btn_Solo"});
         const auto winADuel = [&game] {
             game.WaitUntil([] { return UIBattleSolo::instance && !LocalPlayer()->playerListByPVP.empty(); },
                            "the opponents", kPatientSeconds);
             game.Step(2);
             game.Tap("Btn_Battle");
             game.WaitUntil(
                 [] {
                     const auto duel = dynamic_cast<DungeonBattleSolo*>(DungeonBase::instance.Get());
                     return duel && !duel->isGameEnd && duel->enemyPlayer() &&
                            duel->enemyPlayer()->objectData->gameObject;
                 },
                 "the duel", kPatientSeconds);
             // Into the fight for a while, so that the result counts its seconds.
             game.Wait(kDuelSeconds);
             // One blow from the end, so that the hero's next one fells the copy as in any duel.
             const Shared<ObjectData> copy = ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
             if (!copy) throw Error("the opponent's copy is gone");
             copy->status.cur_hp = 1;
             game.WaitUntil([] { return static_cast<bool>(UIPvpResult::instance); }, "the result", kPatientSeconds);
             game.WaitUntil(
                 [] {
                     const Shared<ObjectData> fallen =
                         ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
                     return !fallen || !fallen->gameObject || !fallen->gameObject->Active();
                 },
                 "the fallen copy to go", kPatientSeconds);
         };
         winADuel();
         game.Tap("Btn_Ok");
         game.WaitUntil([] { return !DungeonBase::instance && HalcyraManager::instance->checkStart(); }, "the town",
                        kPatientSeconds);
         WaitUntilInWorld(game);
         winADuel();
         return NodeOf(UIPvpResult::instance);
     },
     [](Driver& game) {
         game.Tap("Btn_Ok");
         game.WaitUntil([] { return !DungeonBase::instance && HalcyraManager::instance->checkStart(); }, "the town",
                        kPatientSeconds);
         WaitUntilInWorld(game);
         game.Wait(kSettleSeconds);
     }},
    // A party of three that a scripted player leads, which the player joined by the stored default of accepting.
    {UI_TYPE::PARTY,
     [](Driver& game) {
         JoinScriptedParty(game);
         BefriendAdventurers(game);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::PARTY);
     },
     [](Driver& game) {
         LeaveScriptedParty(game);
         DismissOnlineFriends(game);
     }},
    // The friends as the hero has made them, two of them playing.
    {UI_TYPE::FRIEND,
     [](Driver& game) {
         BefriendAdventurers(game);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::FRIEND);
     },
     [](Driver& game) { DismissOnlineFriends(game); }},
    {UI_TYPE::MSGBOX_PARTY,
     [](Driver&) {
         UIMessageBox_Party::Open(kPartyLeader.name);
         return UIMessageBox_Party::goUIPopWnd;
     }},
    // The world map offers the way to a party member when the player taps the member's point on it.
    {UI_TYPE::MSGBOX_PARTYTEL,
     [](Driver& game) {
         JoinScriptedParty(game);
         UIGameMenu::instance->OpenMenu(UI_TYPE::WORLDMAP);
         game.Step(2);
         const auto& members = LocalPlayer()->List_PartyMembers;
         const auto leader = std::ranges::find_if(members, [](const auto& member) { return member->IsLeader; });
         if (leader == members.end()) throw Error("the party has no leader");
         UIMessageBox_PartyTel::Open((*leader)->Member_PID);
         return UIMessageBox_PartyTel::goUIPopWnd;
     },
     [](Driver& game) { LeaveScriptedParty(game); }},
    {UI_TYPE::PARTY_RECALLMSG,
     [](Driver& game) {
         JoinScriptedParty(game);
         UIGameMenu::instance->OpenPartRecallMsgBox(LocalPlayer()->PARTY_LEADER_ID);
         return NodeOf(UIPartyRecallMsgBox::instance);
     },
     [](Driver& game) { LeaveScriptedParty(game); }},
    // The merchant asks the player to trade.
    {UI_TYPE::TRADEASKBOX,
     [](Driver& game) {
         sandbox::GameServer& server = game.Servers().game;
         server.Handle(Merchant(game), sandbox::Packet(C2G_ITEM).Byte(IP_TRADE_ASK).String(LocalPlayer()->szName));
         game.WaitUntil([] { return static_cast<bool>(UITradeAskBox::instance); }, "the ask", kPatientSeconds);
         return NodeOf(UITradeAskBox::instance);
     },
     [](Driver& game) {
         if (UITradeAskBox::instance) UITradeAskBox::instance->OnClickCancel();
         Dismiss(game, kTrader.name);
     }},
    // The player asks the merchant, who accepts and puts up the scrolls that he sells.
    {UI_TYPE::TRADE,
     [](Driver& game) {
         sandbox::GameServer& server = game.Servers().game;
         sandbox::Player& merchant = Merchant(game);
         server.Get<sandbox::Inventory>().Give(merchant, kTradedScroll, kTradedScrolls);
         server.Get<sandbox::Trade>().scriptedItem = kTradedScroll;
         server.Get<sandbox::Trade>().scriptedItemCount = kTradedScrolls;
         Network_Send::instance->C2G_Trade_Ask(merchant.character.name);
         game.WaitUntil([] { return UITrade::instance && UITrade::instance->registerItem(); }, "the merchant's offer",
                        kPatientSeconds);
         // They settle the price in whispers, which the trade's chat shows.
         const auto merchantSays = [&](std::string_view text) {
             server.Handle(merchant, sandbox::Packet(C2G_CHAT).Byte(CT_WISPER).String(LocalPlayer()->szName + " " +
                                                                                      std::string(text)));
             game.Step(2);
         };
         const auto heroSays = [&](std::string_view text) {
             ChatManager::instance->SendChat(CT_WISPER, merchant.character.name + " " + std::string(text),
                                             merchant.character.pid);
             game.Step(2);
         };
         heroSays(kHerosGreeting);
         for (const std::string_view line : kTradersPitch) merchantSays(line);
         // He locks his offer, and the hero puts up the gold that he asks for.
         server.Get<sandbox::Trade>().LockOffer(merchant);
         game.WaitUntil([] { return UITrade::instance->isOtherLock; }, "the merchant's lock", kPatientSeconds);
         merchantSays(kTradersLock);
         game.Wait(kTradeToastSeconds);
         game.Tap("골드 등록");
         game.WaitFor("Count", kPatientSeconds);
         game.Tap("Count");
         game.Type(kTradedGold);
         game.Tap("OK");
         game.WaitUntil([] { return UITrade::instance->isRegisterDia; }, "the hero's gold", kPatientSeconds);
         merchantSays(kTradersThanks);
         game.Wait(kTradeToastSeconds);
         return NodeOf(UITrade::instance);
     },
     [](Driver& game) {
         if (UITrade::instance) UITrade::instance->ClickCancelBtn();
         game.Step(2);
         game.Servers().game.Get<sandbox::Trade>().scriptedItem = 0;
         Dismiss(game, kTrader.name);
     }},
    // The chat as the town talks: adventurers nearby and across the realm say what players say there.
    {UI_TYPE::CHAT,
     [](Driver& game) {
         sandbox::GameServer& server = game.Servers().game;
         for (const TownTalk& talk : kTownTalk) {
             sandbox::Player& speaker = AddAdventurer(server, *talk.speaker);
             server.Handle(speaker, sandbox::Packet(C2G_CHAT).Byte(talk.channel).String(SaidAsAClientSaysIt(talk)));
         }
         game.Step(2);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::CHAT);
     },
     [](Driver& game) {
         for (const TownTalk& talk : kTownTalk) Dismiss(game, talk.speaker->name);
     }},
    // The store opens on the tab of cash goods, with the prices that the platform's store gives them. The tap on that
    // tab, which is open already, changes nothing but keeps the clocks of the later pictures where they were.
    {UI_TYPE::STORE,
     [](Driver& game) {
         TapThrough(game, {"Btn_Store", "다이아 충전"});
         return Shown<UIStore>();
     }},
    {UI_TYPE::UIPOTIONSTORE,
     [](Driver&) {
         UIGameMenu::instance->OpenMenu(UI_TYPE::UIPOTIONSTORE);
         if (UIPotionStore::instance) UIPotionStore::instance->SetStoreIndex(kPotionStore);
         return NodeOf(UIPotionStore::instance);
     }},
    // The four time dungeons of a hero who started the first a while ago and stepped out: its card offers the way back
    // in for the time that its admission has left.
    {UI_TYPE::UI_TIMEDUNGEON,
     [](Driver& game) {
         if (sandbox::Player* hero = game.Servers().game.sessions.ClientPlayer())
             game.Servers().game.Get<sandbox::Buffs>().Give(*hero, kFirstTimeDungeonAdmission);
         game.Step(2);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::UI_TIMEDUNGEON);
     },
     [](Driver& game) {
         if (sandbox::Player* hero = game.Servers().game.sessions.ClientPlayer())
             game.Servers().game.Get<sandbox::Buffs>().Remove(*hero, kFirstTimeDungeonAdmission);
     }},
    // The craftsman's station with the recipe that the player picked, which the bag's materials can make.
    {UI_TYPE::UI_TIMEDUNGEON_CRAFT,
     [](Driver& game) {
         UIGameMenu::instance->OpenMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
         if (UITimeDungeonCraft::instance) UITimeDungeonCraft::instance->SetCraftTypeNum(kTimeCraftsmanType);
         game.Step(2);
         game.Tap(kPickedTimeRecipe);
         return NodeOf(UITimeDungeonCraft::instance);
     }},
    {UI_TYPE::UISHADOWSTORE,
     [](Driver&) {
         if (!ShopManager::instance->isShadowStore()) throw Error("the shadow merchant's store is closed");
         UIGameMenu::instance->OpenMenu(UI_TYPE::UISHADOWSTORE);
         if (UIShadowStore::instance) UIShadowStore::instance->SetStoreIndex(kShadowMerchant);
         return NodeOf(UIShadowStore::instance);
     }},
    // The count that the dungeon has started as the player arrived, while it still shows a number.
    {UI_TYPE::WAVE_COUNT,
     [](Driver& game) {
         game.WaitUntil([] { return static_cast<bool>(UIDungeonCount::instance); }, "the count", kPatientSeconds);
         return NodeOf(UIDungeonCount::instance);
     },
     nullptr, kFleetingSeconds},
    {UI_TYPE::TUTORIAL_SKILL, [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::SKILL, game); }},
    {UI_TYPE::TUTORIAL_PASSIVE,
     [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::PASSIVESKILL, game); }},
    {UI_TYPE::TUTORIAL_GUARDIAN, [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::GUARDIAN, game); }},
    {UI_TYPE::TUTORIAL_TRAINING, [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::TRAINING, game); }},
    {UI_TYPE::TUTORIAL_CHALLENGE,
     [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::CHALLENGE, game); }},
    {UI_TYPE::TUTORIAL_BATTLE, [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::BATTLE, game); }},
    {UI_TYPE::TUTORIAL_QUEST_HUNT, [](Driver& game) { return OpenHuntingTutorial(game); }},
    {UI_TYPE::TUTORIAL_RUNE,
     [](Driver& game) { return OpenTutorialOver(UI_TYPE::UIRUNE, UIGameMenu::TUTORIAL_TYPE::RUNE, game); },
     ForgetRuneGuide},
    {UI_TYPE::TUTORIAL_ITEMCRAFT,
     [](Driver& game) { return OpenTutorialOver(UI_TYPE::CRAFT, UIGameMenu::TUTORIAL_TYPE::CRAFT, game); }},
    {UI_TYPE::TUTORIAL_ITEMCOMPOSE,
     [](Driver& game) { return OpenWorkshopTutorial("3", UIGameMenu::TUTORIAL_TYPE::BLACKSMITHCOMPOSE, game); }},
    {UI_TYPE::TUTORIAL_ITEMGRADEUP,
     [](Driver& game) { return OpenWorkshopTutorial("2", UIGameMenu::TUTORIAL_TYPE::BLACKSMITHGRADEUP, game); }},
    {UI_TYPE::TUTORIAL_ITEMLEVELUP,
     [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::BLACKSMITHLEVELUP, game); }},
    {UI_TYPE::TUTORIAL_ITEMENCHANT,
     [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::BLACKSMITHENCHANT, game); }},
    {UI_TYPE::TUTORIAL_ITEMOPTIONCHANGE,
     [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::BLACKSMITHOPTIONCHANGE, game); }},
    {UI_TYPE::TUTORIAL_INHERITANCE,
     [](Driver& game) { return OpenTutorial(UIGameMenu::TUTORIAL_TYPE::BLACKSMITH_INHERITANCE, game); }},
    {UI_TYPE::UIRANDOMBOX_RESULT,
     [](Driver& game) {
         const Ref<Node> result = OpenRandomBox(game, "장비 상자 10+1");
         game.WaitFor("모두 열기");
         game.Tap("모두 열기");
         game.WaitFor("한 번 더");
         return result;
     },
     [](Driver& game) { game.Tap("닫기"); }},
    // The registration's show over the guardian book: the hero has found the card of a guardian that it lacks, and
    // registers it with the book's button for every new card.
    {UI_TYPE::UIDIRECTION_GUARDIAN_REGISTER,
     [](Driver& game) {
         GiveHero(game, kRegisteredCard, 1);
         OpenGuardianBook(game);
         game.Tap("RegisterAll");
         return PlayingShow<UIDirectionGuardianRegister>(
             game, [](const UIDirectionGuardianRegister& show) { return static_cast<bool>(show.data); });
     }},
    // The level-up's show over the guardian book: the player picks the owl, opens its level-up, puts in every piece
    // that the hero holds and sends them. The result that the show's end opens is its popup.
    {UI_TYPE::UIDIRECTION_GUARDIAN_LEVELUP,
     [](Driver& game) {
         GiveHero(game, kGuardianPiece, kFedPieces);
         OpenGuardianBook(game);
         PickBookGuardian(game, kLevelledGuardian);
         game.Tap("LevelUp");
         game.Step(2);
         game.Tap("Count2");  // all of them
         game.Tap("Send");
         return PlayingShow<UIDirectionGuardianLevelup>(
             game, [](const UIDirectionGuardianLevelup& show) { return show.nextLevel > show.currLevel; });
     },
     nullptr, kSettleSeconds, false, true},
    // The grade-up's show over the guardian book, of the fox at the top level once its card has turned: the player
    // picks it, opens its details, whose up button offers the grade-up at that level, and sends the grade's pieces.
    // The result that the show's end opens is its popup.
    {UI_TYPE::UIDIRECTION_GUARDIAN_GRADEUP,
     [](Driver& game) {
         GiveHero(game, kGuardianPiece, kGradeUpPieces);
         OpenGuardianBook(game);
         PickBookGuardian(game, kGradedGuardian);
         game.Tap("GuardianDetail");
         game.Step(2);
         game.Tap("ViewUp");
         game.Step(2);
         game.Tap("SendGradeUp");
         return PlayingShow<UIDirectionGuardianGradeUp>(
             game, [](const UIDirectionGuardianGradeUp& show) { return show.nextguardianIndex != 0; });
     },
     nullptr, kTurnedCardSeconds, false, true},
    // The summons' show of a guardian, as a tutorial would name it.
    {UI_TYPE::UIDIRECTION_GUARDIAN_SUMMON,
     [](Driver&) {
         UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::GUARDIANSUMMON);
         const auto page = UIDirectionPageBase::Of<UIDirectionGuardianSummon>();
         if (!page) throw Error("the summons' show did not open");
         page->GuardianIndex = kSummonedGuardian;
         page->PlayDirection();
         return Ref<Node>(&page->GetNode());
     }},
    // The decomposition's show over the guardian book, as the player's drake cards reach its centre: the player
    // opens the book's decomposition, chooses the drake cards and presses the button.
    {UI_TYPE::UIDIRECTION_GUARDIAN_DECOMPOSITION,
     [](Driver& game) {
         OpenGuardianBook(game);
         game.Tap("카드 분해");
         game.Step(2);
         const Ref<UIGuardianDecompositionPage> book = UIGuardianDecompositionPage::instance;
         if (!book) throw Error("the book's decomposition did not open");
         Ref<UIGuardianCardListItem> drakes;
         for (const auto& cell : book->guardianCardItemList) {
             if (cell && cell->data && cell->data->index() == 12085) drakes = cell;
         }
         if (!drakes) throw Error("the hero holds no drake cards");
         game.Tap(drakes->GetNode());
         game.Step(2);
         if (book->DecompositionPoup->Active()) {
             game.Tap("Count2");  // all of them
             game.Tap("CountOK");
             game.Step(2);
         }
         if (book->decompositionCardItemList.empty()) throw Error("the drake cards were not chosen");
         game.Tap("Decompose");
         const auto show = [] { return UIDirectionPageBase::Of<UIDirectionGuardianDecomposition>(); };
         game.WaitUntil([&] { return show() && show()->GetNode().Active() && !show()->tempCardList.empty(); },
                        "the cards' flight");
         game.WaitUntil([&] { return show()->tempCardList.empty(); }, "the cards at the show's centre");
         game.Step(2);
         return Ref<Node>(&show()->GetNode());
     },
     nullptr, kSettleSeconds, false, true},
    // The guardian store's news comes from the whole world: other adventurers open guardian boxes while the hero
    // shops. What the hero's own boxes gave was taken back with the purse, so the news of them is pushed down.
    {UI_TYPE::GUARDIAN_STORE,
     [](Driver& game) {
         sandbox::GameServer& server = game.Servers().game;
         for (const std::string_view name : {"달그림자", "은빛검객", "새벽별"}) {
             sandbox::Player& opener = server.AddScriptedPlayer(std::string(name));
             server.Get<sandbox::Inventory>().Give(opener, sandbox::kRedDiamond, kFiveCardBoxPrice);
             server.Handle(
                 opener,
                 sandbox::Packet(C2G_ITEM).Byte(IP_BUY_STORE).Int32(0).Int32(1).Byte(1).Int32(kFiveCardBox).Int32(1));
         }
         game.Step(2);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::GUARDIAN_STORE);
     }},
    // The collections with the second one picked, as the player taps it: its guardians under it, held or greyed.
    {UI_TYPE::GUARDIAN_COLLECTION,
     [](Driver& game) {
         const Ref<Node> page = UIGameMenu::instance->OpenMenu(UI_TYPE::GUARDIAN_COLLECTION);
         game.Step(2);
         game.Tap("Collection1");
         return page;
     }},
    // The wardrobe with the festival outfit that the hero wears tapped, its page open beside the stand that wears it.
    {UI_TYPE::COSTUME,
     [](Driver& game) {
         const Ref<Node> wardrobe = UIGameMenu::instance->OpenMenu(UI_TYPE::COSTUME);
         game.Step(2);
         TapHeldOutfit(game);
         return wardrobe;
     }},
    // The workshop on its first tab, with the first piece picked as the player taps it.
    {UI_TYPE::BLACKSMITH,
     [](Driver& game) {
         const Ref<Node> workshop = UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
         game.Step(2);
         PickFirstWorkshopRow(game);
         PickWorkshopMaterials(game, kLevelUpMaterials);
         return workshop;
     }},
    // A collection that the HUD has queued as completed: one that the hero's guardians complete.
    {UI_TYPE::UIGUARDIANCOLLECTION_RESULT,
     [](Driver&) {
         UIGame::instance->CollectionResultList = {kCompletedCollection};
         UIGame::instance->OpenCollectionResult();
         const Ref<UIGuardianCollectionResult> popup = UIGuardianCollectionResult::instance;
         return popup ? Ref<Node>(&popup->GetNode()) : Ref<Node>{};
     }},
    {UI_TYPE::UIRANDOMBOX_RESULT_GUARDIAN,
     [](Driver& game) {
         // The box of nine fills every place of the stage.
         const Ref<Node> result = OpenRandomBox(game, "가디언 상자 9개");
         const auto* stage = dynamic_cast<UIRandomBoxGuadianResult*>(UIRandomBoxResult::instance.Get());
         if (!stage) throw Error("the guardian box opened the item box's page");
         game.WaitUntil(
             [&] {
                 return !stage->Cards().empty() && std::ranges::all_of(stage->Cards(), [](const auto& card) {
                     return card && card->isClickReady;
                 });
             },
             "the dealt cards", kPatientSeconds);
         // The player turns the cards that open where they lie, then brings each high one close and opens it, as a
         // result is mostly looked at once every card is open. A finger lands a little off the card's middle.
         game.Tap("모두 열기");
         for (const Ref<UIGuardianResultItem>& card : stage->Cards()) {
             game.WaitUntil(
                 [&] {
                     return card->isOpenCardEnd ||
                            (!stage->IsCloseUp() && card->Grade() >= kHighGuardianGrade && card->isClickReady);
                 },
                 "a card opened, or left for its close-up", kPatientSeconds);
             if (card->isOpenCardEnd) continue;
             game.TapAt(CardPlace(*stage, *card) + kOffTheMiddle);
             game.WaitUntil([&] { return card->isSelectCard; }, "the close-up", kPatientSeconds);
             game.TapAt(CardPlace(*stage, *card) + kOffTheMiddle);
             game.WaitFor("돌아가기", kPatientSeconds);
             game.Tap("돌아가기");
             game.WaitUntil([&] { return !stage->IsCloseUp(); }, "the stage", kPatientSeconds);
         }
         game.WaitFor("한 번 더", kPatientSeconds);
         game.Wait(kGuardianRevealSeconds);
         return result;
     }},
    // The mailbox with the letters of two scripted players: gold, potions, scrolls and a box from a guild mate, and
    // a guardian box from a mate of yesterday's raid.
    {UI_TYPE::MAIL,
     [](Driver& game) {
         sandbox::GameServer& server = game.Servers().game;
         sandbox::Player* player = server.sessions.ClientPlayer();
         if (!player) throw Error("the client is not in the world");
         const sandbox::Player& mate = server.AddScriptedPlayer("달그림자");
         const sandbox::Player& friendly = server.AddScriptedPlayer(kPartyMember.name, kPartyMember.pcClass);
         sandbox::Mail& mail = server.Get<sandbox::Mail>();
         // Sent on different days, they run out on different days.
         mail.Post(player->character, mate.character, "길드 가입 축하 선물입니다.", sandbox::kGold, 50000, 29);
         mail.Post(player->character, mate.character, "사냥에 쓰세요!", kHpPotion, 20, 75);
         mail.Post(player->character, mate.character, "강화에 보태 쓰세요.", kWeaponScroll, 5, 98);
         mail.Post(player->character, friendly.character, "어제 레이드 고마웠어요!", kGuardianBox, 1, 148);
         mail.Post(player->character, mate.character, "길드 창고에서 나온 상자입니다.", kEquipmentBox, 1, 166);
         game.Step(3);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::MAIL);
     },
     [](Driver& game) {
         Dismiss(game, "달그림자");
         Dismiss(game, kPartyMember.name);
     }},
    // The box of a dead character, after the foe has felled it in the field; it rises in the town again. The player
    // had turned the view a little, which brings the camp's scout out beside the box.
    {UI_TYPE::REVIVAL_MSG,
     [](Driver& game) {
         sandbox::Player* player = game.Servers().game.sessions.ClientPlayer();
         if (!player) throw Error("the client is not in the world");
         UserInput::instance->Post(LookEvent{{kTowardsFoePixels, 0}});
         game.Step(kTurnFrames);
         game.Servers().game.Get<sandbox::Combat>().Kill(*player, &FoeAhead(game));
         game.WaitUntil([] { return static_cast<bool>(UIMessageBox_Revival::instance); }, "the revival box",
                        kPatientSeconds);
         return NodeOf(UIMessageBox_Revival::instance);
     },
     [](Driver& game) {
         game.Tap("마을에서 부활");
         game.WaitUntil([] { return LocalObject() && !LocalObject()->isDead(); }, "the revival", kPatientSeconds);
         WaitUntilInWorld(game);
     }},
    // The box of a lost connection, while the servers are away; they come back and the player reconnects.
    {UI_TYPE::RECONNECTBOX,
     [](Driver& game) {
         game.Servers().GoDown();
         game.WaitFor("재접속", kPatientSeconds);
         return NodeOf(UIReconnectBox::instance);
     },
     [](Driver& game) {
         game.Servers().ComeBack();
         game.Tap("재접속");
         game.WaitUntil([] { return !UIReconnectBox::instance; }, "the end of the reconnect", kPatientSeconds);
         WaitUntilInWorld(game);
     }},
    // The result of a gold dungeon that the character has just played, as the player leaves it. The player sets out
    // once the realm's news of the boxes opened just before have gone by, which the strip would carry into the run.
    {UI_TYPE::UIDUNGEON_RESULT,
     [](Driver& game) {
         game.WaitUntil([] { return !UIIngameMsg::instance || !UIIngameMsg::instance->IsShowing(); }, "the news' end",
                        kNewsSeconds);
         TapThrough(game, {"Btn_Menu", "Btn_training", "골드 던전", "Btn_Enter"});
         game.WaitUntil([] { return static_cast<bool>(DungeonBase::instance); }, "the dungeon", kPatientSeconds);
         game.WaitUntil([&] { return game.Sees("OK_Btn") && static_cast<bool>(Shown<UIDungeon_Result>()); },
                        "the result", kDungeonSeconds);
         return Shown<UIDungeon_Result>();
     },
     [](Driver& game) {
         game.Tap("OK_Btn");
         game.WaitUntil([] { return !DungeonBase::instance; }, "the way out", kPatientSeconds);
         WaitUntilInWorld(game);
     }},
    // The infinity tower as the hero who holds tickets sweeps it: the floor list dragged down to the cleared floor.
    {UI_TYPE::INFINITYTOWER,
     [](Driver& game) {
         const Ref<Node> tower = UIGameMenu::instance->OpenMenu(UI_TYPE::INFINITYTOWER);
         game.Wait(kSettleSeconds);
         const std::optional<Vec2> cleared = game.PlaceToTap("1층");
         const std::optional<Vec2> next = game.PlaceToTap("2층");
         if (!cleared || !next) throw Error("the floor list shows neither the cleared floor nor the next");
         game.Drag(*cleared, *next);
         game.WaitUntil([] { return UIChallengeTown::instance && UIChallengeTown::instance->currentFloor == 1; },
                        "the cleared floor", kPatientSeconds);
         game.Wait(kSettleSeconds);
         return tower;
     }},
    {UI_TYPE::UIDIRECTION_ENCHANT,
     [](Driver& game) { return PlayUpgradeDirection(UIGameMenu::DIRECTIONTYPE::ENCHANT, game); }},
    {UI_TYPE::UIDIRECTION_PROMOTION,
     [](Driver& game) { return PlayUpgradeDirection(UIGameMenu::DIRECTIONTYPE::PROMOTION, game); }},
    {UI_TYPE::UIDIRECTION_COMPOSE,
     [](Driver& game) { return PlayUpgradeDirection(UIGameMenu::DIRECTIONTYPE::COMPOSE, game); }},
    {UI_TYPE::UIDIRECTION_TRANSCEND,
     [](Driver& game) { return PlayUpgradeDirection(UIGameMenu::DIRECTIONTYPE::TRANSCEND, game); }},
    {UI_TYPE::UIDIRECTION_SKILLUP,
     [](Driver& game) { return PlayUpgradeDirection(UIGameMenu::DIRECTIONTYPE::SKILLUP, game); }},
    {UI_TYPE::UIDIRECTION_INHERITANCE,
     [](Driver& game) { return PlayUpgradeDirection(UIGameMenu::DIRECTIONTYPE::INHERITANCE, game); }},
    // A rune's raise over the rune screen of a hero who has been through its guide, played as the answer plays it:
    // the page is prepared as the screen's request prepares it, and the answer raises the chosen rune.
    {UI_TYPE::UIDIRECTION_RUNE_ENCHANT,
     [](Driver& game) {
         if (sandbox::Player* player = game.Servers().game.sessions.ClientPlayer())
             sandbox::GiveGuide(player->character, kRuneGuide, sandbox::kGuideRewarded);
         ObjectManager::instance->SystemGuideList.Set(kRuneGuide, sandbox::kGuideRewarded);
         UIGameMenu::instance->OpenMenu(UI_TYPE::UIRUNE);
         game.Step(2);
         const Ref<UIRune> runes = UIRune::instance;
         if (!runes || !runes->cur_Next_runeinfo) throw Error("the rune screen offers no rune to raise");
         UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::RUNE_ENCHANT);
         const Ref<UIDirectionRuneEnchant> page = UIDirectionPageBase::Of<UIDirectionRuneEnchant>();
         if (!page) return Ref<Node>{};
         page->runeicon->SetSprite(runes->info_runeicon->SpriteName());
         page->rune_index = runes->cur_Next_runeinfo->rune_index;
         page->rune_level = runes->cur_Next_runeinfo->rune_level;
         page->rune_up_grade_success = 1;
         page->PlayDirection();
         return NodeOf(page);
     },
     ForgetRuneGuide},
    // A raid that the player was matched into with two scripted mates and that the party cleared, in the raid hall, as
    // the clear opens the result three seconds later.
    {UI_TYPE::UIRAID_RESULT,
     [](Driver& game) {
         sandbox::GameServer& server = game.Servers().game;
         sandbox::Raid& raids = server.Get<sandbox::Raid>();
         TapThrough(game, {"Btn_Menu", "Btn_raid", "MatchingStart"});
         game.WaitUntil([] { return UIRaidSearchingBtn::instance && UIRaidSearchingBtn::instance->isSearching; },
                        "the queue", kPatientSeconds);
         server.Get<sandbox::Monsters>().areFrozen = true;
         for (const char* mate : kRaidMates) raids.JoinQueue(server.AddScriptedPlayer(mate));
         game.WaitUntil([] { return RaidDungeon::instance && RaidDungeon::instance->currentStep(); }, "the raid",
                        kPatientSeconds);
         WaitUntilInWorld(game);
         game.WaitUntil(
             [&] {
                 sandbox::Player* hero = server.sessions.ClientPlayer();
                 for (sandbox::Npc* npc : server.world.Npcs()) {
                     if (hero && npc->zone == hero->zone && !npc->IsDead())
                         server.Get<sandbox::Combat>().Kill(*npc, hero);
                 }
                 return static_cast<bool>(UIRaid_Result::instance);
             },
             "the result", kDungeonSeconds);
         return NodeOf(UIRaid_Result::instance);
     },
     [](Driver& game) {
         game.Tap("RaidResultOk");
         game.WaitUntil([] { return !RaidDungeon::instance; }, "the way out", kPatientSeconds);
         WaitUntilInWorld(game);
         sandbox::GameServer& server = game.Servers().game;
         server.Get<sandbox::Monsters>().areFrozen = false;
         server.Get<sandbox::Party>().Leave(*server.sessions.ClientPlayer());
         game.WaitUntil([] { return LocalPlayer()->List_PartyMembers.empty(); }, "the leave", kPatientSeconds);
         for (const char* mate : kRaidMates) Dismiss(game, mate);
     }},
    // The first guild raid's result, as its boss's fall opens it, once its touch answers.
    {UI_TYPE::UIGUILD_RAID_RESULT,
     [](Driver& game) {
         const auto result = UIGameMenu::instance->Open<UIGuildRaidResult>(UI_TYPE::UIGUILD_RAID_RESULT);
         if (result) result->SetInfo(RowAt(GetTable<XML_GameData_Table>()->GuildRaids(), 0));
         game.Wait(UIGuildRaidResult::kTouchDelaySeconds + 0.1);
         return NodeOf(result);
     }},
    // The second achievement grade, as the grade answer announces it.
    {UI_TYPE::GRADE_UP,
     [](Driver&) {
         UIGame::CreateGradeUp(2);
         return NodeOf(Scenes::FindComponent<UIAchieveGardeUPResult>());
     }},
    // The window of the hero's guild, whose name the hero bears on the castle's and the raids' maps, as the menu's
    // button opens it.
    {UI_TYPE::GUILD,
     [](Driver& game) {
         FoundHerosGuild(game);
         JoinHerosGuild(game);
         TapThrough(game, {"Btn_Menu", "Btn_guild"});
         game.WaitUntil([] { return static_cast<bool>(UIGuildMain::instance); }, "the guild's window", kPatientSeconds);
         return NodeOf(UIGuildMain::instance);
     },
     [](Driver& game) {
         LeaveHerosGuild(game);
         DismissHerosGuild(game);
     }},
    // The store of the hero's guild, on its members' goods.
    {UI_TYPE::GUILDSTORE,
     [](Driver& game) {
         FoundHerosGuild(game);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::GUILDSTORE);
     },
     DismissHerosGuild},
    // An invitation to the hero, who is in no guild, from the master of another who stands beside him, as the server
    // brings it.
    {UI_TYPE::GUILDINVITEMSG,
     [](Driver& game) {
         sandbox::Player& knight = KnightBesideHero(game);
         game.Servers().game.Handle(
             knight, sandbox::Packet(C2G_GUILD).Byte(GP_INVITE).String(HeroOnServer(game).character.name));
         const int inviter = knight.character.pid;
         game.WaitUntil([inviter] { return static_cast<bool>(GuildManager::instance->inviteMsgBoxList.Get(inviter)); },
                        "the invitation", kPatientSeconds);
         return Ref<Node>(&GuildManager::instance->inviteMsgBoxList.Get(inviter)->GetNode());
     },
     [](Driver& game) { Dismiss(game, kGuildKnight.name); }},
    // The rankings as the master of the hero's guild reads them, his row bearing the guild as the rivals' rows bear
    // theirs.
    {UI_TYPE::UIRANK,
     [](Driver& game) {
         FoundHerosGuild(game);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::UIRANK);
     },
     DismissHerosGuild},
    // The PK window over the hero's past fights. Its first-visit guide is pictured over it and then put away, as the
    // guides of the other screens are.
    {UI_TYPE::PVPLIST,
     [](Driver& game) {
         const Ref<Node> window = UIGameMenu::instance->OpenMenu(UI_TYPE::PVPLIST);
         game.Step(2);
         const Ref<Node> guide = window ? window->FindInTree("Guide") : Ref<Node>();
         if (guide && guide->ActiveSelf()) UIGameMenu::instance->uiPopupObjList.push_back(guide);
         return window;
     }},
    // The castle window in a week of bids, after a war that the owner won.
    {UI_TYPE::UICASTLE,
     [](Driver& game) {
         SetUpCastleWeek(game);
         const Ref<Node> window = UIGameMenu::instance->OpenMenu(UI_TYPE::UICASTLE);
         game.WaitUntil(
             [] {
                 return UICastle::instance && UICastle::instance->curCastleData &&
                        UICastle::instance->curCastleData->BidList.size() == std::size(kBidders) + 1;
             },
             "the bids", kPatientSeconds);
         return window;
     },
     PutAwayCastleWeek},
    // The master's buff store, as the siege panel's button opens it.
    {UI_TYPE::UICASTLE_BUFFSTORE,
     [](Driver& game) {
         FoundHerosGuild(game);
         UIGame::instance->OpenGuildBuffStore();
         return NodeOf(UICastleBuffStore::instance);
     },
     DismissHerosGuild},
    // The siege's board, as the siege panel's button opens it later in the war.
    {UI_TYPE::UICASTLE_PLAYINGBOARD,
     [](Driver& game) {
         AttackersTakeObjects(game);
         game.Tap("Btn_Board");
         return NodeOf(UICastlePlayingBoard::instance);
     },
     [](Driver& game) { game.Back(); }},
    // The siege's result, from the records that the castle answers keep.
    {UI_TYPE::UICASTLE_RESULT,
     [](Driver& game) {
         const int ours = FoundHerosGuild(game);
         GuildManager& guilds = *GuildManager::instance;
         // The war whose standings the castle window lists: the owner held, the hero's guild came second.
         guilds.reward_Dia = 30;
         guilds.reward_Gold = 3'000;
         guilds.CastleResultDataList = {{.GID = 91, .GName = "강철늑대", .Score = 1450, .GMark = 0x0302},
                                        {.GID = ours, .GName = "은빛기사단", .Score = 900, .GMark = kHerosGuildMark},
                                        {.GID = 93, .GName = "붉은달", .Score = 350, .GMark = 0x0504},
                                        {.GID = 94, .GName = "푸른별", .Score = 120, .GMark = 0x0403}};
         return UIGameMenu::instance->OpenMenu(UI_TYPE::UICASTLE_RESULT);
     },
     [](Driver& game) {
         GuildManager::instance->CastleResultDataList.clear();
         DismissHerosGuild(game);
     },
     12},
    // The priest's page for a hero who lost experience in a death just now, revived in town, and carries a killer's
    // mark of the second level, which the server gave him.
    {UI_TYPE::DEATHPENALTY,
     [](Driver& game) {
         sandbox::Player* player = game.Servers().game.sessions.ClientPlayer();
         if (!player) throw Error("the client is not in the world");
         game.Servers().game.Get<sandbox::Combat>().Kill(*player);
         game.WaitUntil([] { return static_cast<bool>(UIMessageBox_Revival::instance); }, "the revival box",
                        kPatientSeconds);
         game.Tap("마을에서 부활");
         game.WaitUntil([] { return LocalObject() && !LocalObject()->isDead(); }, "the revival", kPatientSeconds);
         WaitUntilInWorld(game);
         player = game.Servers().game.sessions.ClientPlayer();
         if (!player) throw Error("the client is not in the world");
         game.Servers().game.Get<sandbox::Buffs>().Give(*player, kKillersMark, 2);
         game.WaitUntil([] { return LocalObject() && LocalObject()->getBuffInfo(kKillersMark); }, "the killer's mark",
                        kPatientSeconds);
         return UIGameMenu::instance->OpenMenu(UI_TYPE::DEATHPENALTY);
     },
     [](Driver& game) {
         if (sandbox::Player* player = game.Servers().game.sessions.ClientPlayer()) {
             game.Servers().game.Get<sandbox::Buffs>().Remove(*player, kKillersMark);
         }
         game.WaitUntil([] { return LocalObject() && !LocalObject()->getBuffInfo(kKillersMark); }, "the mark's end",
                        kPatientSeconds);
         // The loss is bought back, so that the pictures after this one show the hero's experience as before.
         Network_Send::instance->C2G_Request_Etc_Recovery_Dec_Exp(0);
         game.WaitUntil([] { return LocalObject() && LocalObject()->status.dec_exp_value == 0; }, "the exp's return",
                        kPatientSeconds);
     }},
};

const Filling* FillingOf(UI_TYPE type) {
    const auto* found = std::ranges::find(kFillings, type, &Filling::type);
    return found == std::end(kFillings) ? nullptr : found;
}

struct MapScreen {
    std::string_view map;
    UI_TYPE type;
    // Taken as soon as the map has loaded, rather than once the arrival has settled.
    bool onArrival = false;
};

constexpr MapScreen kMapScreens[] = {
    // The count before a dungeon's first wave, in the first dungeon of the map table.
    {"golddungeon", UI_TYPE::WAVE_COUNT, true},
    // A guild raid boss's call.
    {"guildraid01", UI_TYPE::INGAMEMSG},
    // The result of the quest's stage, in the stage.
    {"crypt2", UI_TYPE::DESTROYQUESTRESULT},
    // The siege's board, in the war.
    {"castle01", UI_TYPE::UICASTLE_PLAYINGBOARD},
    // The bars over heads, a fight's numbers and the death box, in the field before a foe; the death box comes last,
    // since the hero rises in the town.
    {"meadow", UI_TYPE::OBJECTINFOITEM2},
    {"meadow", UI_TYPE::DAMAGETEXTITEM},
    {"meadow", UI_TYPE::REVIVAL_MSG},
};

bool IsPicturedOnMap(UI_TYPE type) {
    return std::ranges::find(kMapScreens, type, &MapScreen::type) != std::end(kMapScreens);
}

void PictureMapScreens(Album& album, Driver& game, std::string_view map, bool onArrival) {
    for (const MapScreen& screen : kMapScreens) {
        if (screen.map != map || screen.onArrival != onArrival) continue;
        const Filling* filling = FillingOf(screen.type);
        if (!filling) throw Error(fmt::format("{} has no filling", EnumName(screen.type)));
        if (!filling->open(game)) throw Error(fmt::format("{} did not open", EnumName(screen.type)));
        game.Wait(filling->settleSeconds);
        album.Take(game, EnumName(screen.type));
        if (filling->putAway) filling->putAway(game);
    }
}

// What the hero holds of each currency, and the items of its bag, as the town pictures start. The fillers buy, send
// and receive in sequence, so each screen is opened with this purse again and the amounts agree from picture to
// picture: what a box or a craft gave is taken back before the next screen counts the bag. A guide that a screen
// offers as it opens claims its gift at once; the hero is pictured with the same amounts after that gift, as one
// who held a little less before it.
class Purse {
public:
    explicit Purse(Driver& game) {
        const sandbox::Player& hero = HeroOf(game);
        for (const int currency : kCurrencies) counts_.push_back(sandbox::Inventory::Count(hero.character, currency));
        for (const sandbox::Item& item : hero.character.items) {
            if (item.inventory != IT_MONEY) items_.push_back(item);
        }
    }

    void Restore(Driver& game) const {
        sandbox::Player& hero = HeroOf(game);
        auto& inventory = game.Servers().game.Get<sandbox::Inventory>();
        std::vector<int64_t> gained;
        for (const sandbox::Item& item : hero.character.items) {
            if (item.inventory != IT_MONEY && std::ranges::find(items_, item.uid, &sandbox::Item::uid) == items_.end())
                gained.push_back(item.uid);
        }
        for (const int64_t uid : gained) {
            if (sandbox::Item* item = sandbox::Inventory::Find(hero.character, uid))
                inventory.Consume(hero, *item, item->count);
        }
        // What a screen used up comes back, so that every page counts the same bag: the cards that a decomposition
        // took, the potions and boxes that were opened.
        for (const sandbox::Item& kept : items_) {
            sandbox::Item* held = sandbox::Inventory::Find(hero.character, kept.uid);
            if (!held) {
                inventory.Give(hero, kept);
            } else if (held->count < kept.count) {
                held->count = kept.count;
                inventory.SendUpdate(hero, *held);
            }
        }
        RestoreCurrencies(game);
    }

    void RestoreCurrencies(Driver& game) const {
        sandbox::Player& hero = HeroOf(game);
        auto& inventory = game.Servers().game.Get<sandbox::Inventory>();
        for (std::size_t i = 0; i < std::size(kCurrencies); ++i) {
            const int held = sandbox::Inventory::Count(hero.character, kCurrencies[i]);
            if (held < counts_[i]) inventory.Give(hero, kCurrencies[i], counts_[i] - held);
            if (held > counts_[i]) inventory.Take(hero, kCurrencies[i], held - counts_[i]);
        }
    }

private:
    static constexpr int kCurrencies[] = {sandbox::kGold, sandbox::kRedDiamond, sandbox::kBlueDiamond};

    static sandbox::Player& HeroOf(Driver& game) {
        sandbox::Player* hero = game.Servers().game.sessions.ClientPlayer();
        if (!hero) throw Error("the client is not in the world");
        return *hero;
    }

    std::vector<int> counts_;
    std::vector<sandbox::Item> items_;
};

// Every screen id with a template, opened through the window manager in the town. A popup that the screen opens
// by itself, such as a first-time guide, is pictured over it and then put away.
// The workshop's id shows its first tab; the tabs of the second five upgrades each get a picture of their own.
// The meadow on the world map, as the player taps it and then the tab of what its monsters drop.
constexpr int kPicturedArea = 3;

void PictureWorldMapArea(Album& album, Driver& game) {
    if (!UIWorldMap::instance) return;
    game.Tap("Chapter1/" + std::to_string(kPicturedArea));
    game.Step(2);
    game.Tap("드롭 아이템");
    game.Wait(kSettleSeconds);
    album.Take(game, "WORLDMAP-area");
}

// The tabs that list their materials once a piece is picked take the first of them too, and show what the work gives.
struct PicturedWorkshopTab {
    const char* tab;
    bool takesMaterial;
};
constexpr PicturedWorkshopTab kPicturedWorkshopTabs[] = {
    {"2", true}, {"4", false}, {"5", true}, {"6", true}, {"8", true}};

void PictureWorkshopTabs(Album& album, Driver& game) {
    for (const PicturedWorkshopTab& pictured : kPicturedWorkshopTabs) {
        UIBlackSmith::instance->ClickTab(pictured.tab);
        game.Wait(kSettleSeconds);
        PickFirstWorkshopRow(game);
        if (pictured.takesMaterial) PickFirstWorkshopRow(game);
        album.Take(game, fmt::format("BLACKSMITH-tab-{}", pictured.tab));
    }
}

// The shadow merchant's store is open for the first five minutes of each hour, and its close shuts every screen. The
// screens are pictured from the store's first minute: the store first, and no other screen across the close.
constexpr int kShadowStoreCloses = 5 * 60;
constexpr double kLongestScreenSeconds = 45;

std::vector<UI_TYPE> ScreensInAlbumOrder() {
    std::vector<UI_TYPE> order{UI_TYPE::UISHADOWSTORE};
    for (int id = static_cast<int>(UI_TYPE::MAIN) + 1; id < static_cast<int>(UI_TYPE::MAX); ++id) {
        if (static_cast<UI_TYPE>(id) != UI_TYPE::UISHADOWSTORE) order.push_back(static_cast<UI_TYPE>(id));
    }
    return order;
}

void WaitOutShadowStoreClose(Driver& game) {
    if (!ShopManager::instance->isShadowStore()) return;
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    const int left = kShadowStoreCloses - (now.Minute() * 60 + now.Second());
    if (left > kLongestScreenSeconds) return;
    game.WaitUntil([] { return !ShopManager::instance->isShadowStore(); }, "the shadow store's close",
                   std::max(left, 0) + kPatientSeconds);
    game.Step(2);
}

// The result popup that a show opens on the screen that asked for it, once the show has played to its end.
void PictureShowResult(Album& album, Driver& game, const std::string& name, const Ref<Node>& show) {
    const auto isUp = [](const Ref<Node>& popup) { return popup && popup->Active(); };
    std::vector<Ref<Node>> before;
    std::ranges::copy_if(UIGameMenu::instance->uiPopupObjList, std::back_inserter(before), isUp);
    game.WaitUntil([&] { return !show || !show->Active(); }, "the show's end", kPatientSeconds);
    game.Wait(kSettleSeconds);
    const auto isNew = [&](const Ref<Node>& popup) { return isUp(popup) && std::ranges::count(before, popup) == 0; };
    if (!std::ranges::any_of(UIGameMenu::instance->uiPopupObjList, isNew))
        throw Error(fmt::format("{} opened no result as it ended", name));
    album.Take(game, name + "-with-popup");
}

// The raids of the hero's guild, as the button of the guild's window opens their page over the window.
void PictureGuildRaid(Album& album, Driver& game) {
    FoundHerosGuild(game);
    TapThrough(game, {"Btn_Menu", "Btn_guild", "길드 레이드"});
    game.Wait(kSettleSeconds);
    album.Take(game, "GUILD-raid");
    DismissHerosGuild(game);
}

// The town as each screen is opened in it: nothing left open of the last one, the purse of the pictures, and the
// hero at rest.
void ClearTheTown(Driver& game, const Purse& purse) {
    WaitOutShadowStoreClose(game);
    CloseEverything(game);
    purse.Restore(game);
    game.Step(2);
    // A screen is opened once the hero has arrived, as a player opens it, not under the arrival banner that the first
    // arrival, a revival or a way back from a dungeon brings.
    WaitOutArrivalBanner(game);
}

// A guide is up, whether the screen offered it as it opened or the filler pictures the tutorial itself.
bool GuideIsUp() {
    return UITutorialBase::instance && UITutorialBase::instance->SystemGuideIndex >= 0;
}

void PictureScreens(Album& album) {
    Driver game({.skipPatch = true});
    EnterWithHero(game, PreparedHero(game));
    RaiseHeroSkills(game);
    SeatHeldGuardians(game);
    WearBestGear(game);
    NotBuiltCalls notBuilt;
    const Purse purse(game);
    for (const UI_TYPE type : ScreensInAlbumOrder()) {
        const std::string name(EnumName(type));
        const std::string_view path = TemplatePathOf(type);
        if (path.empty() || path.starts_with(kRowFolder) || IsPicturedOnMap(type) || type == UI_TYPE::QUEST ||
            type == UI_TYPE::QUESTMSG || type == UI_TYPE::SERVERCHECK)
            continue;
        Attempt(album, name, [&] {
            ClearTheTown(game, purse);
            notBuilt.Take();
            const Filling* filling = FillingOf(type);
            const Ref<Node> screen = filling ? filling->open(game) : UIGameMenu::instance->OpenMenu(type);
            game.Wait(filling ? filling->settleSeconds : kSettleSeconds);
            if (GuideIsUp()) {
                purse.RestoreCurrencies(game);
                game.Step(2);
            }
            std::vector<std::string> calls = notBuilt.Take();
            std::ranges::sort(calls);
            calls.erase(std::ranges::unique(calls).begin(), calls.end());
            if (!screen) {
                album.Skip(name, calls.empty() ? "it closed itself as it opened"
                                               : fmt::format("not built yet ({}, {})", path, Join(calls, ", ")));
                return;
            }
            if (!calls.empty())
                album.Note(name, fmt::format("it calls {}, which is still to be built", Join(calls, ", ")));
            // A popup screen stands on the popup list itself.
            const auto isOwnPopup = [&](const Ref<Node>& popup) { return popup && popup->Active() && popup != screen; };
            // A show covers the whole screen, the popups of the page that asked for it included.
            const bool isShow = UIDirectionPageBase::instance && NodeOf(UIDirectionPageBase::instance) == screen;
            if (!isShow && std::ranges::any_of(UIGameMenu::instance->uiPopupObjList, isOwnPopup)) {
                album.Take(game, name + "-with-popup");
                for (const Ref<Node>& popup : UIGameMenu::instance->uiPopupObjList) {
                    if (isOwnPopup(popup)) popup->SetActive(false);
                }
                // A guide that the screen started asks its question over a shade of its own, which would stay behind.
                if (UITutorialBase::instance && &UITutorialBase::instance->GetNode() != screen.Get())
                    UITutorialBase::instance->GetNode().DestroyNow();
                game.Step(2);
            }
            album.Take(game, name);
            if (isShow && filling && filling->picturesResult) PictureShowResult(album, game, name, screen);
            if (type == UI_TYPE::BLACKSMITH) PictureWorkshopTabs(album, game);
            if (type == UI_TYPE::WORLDMAP) PictureWorldMapArea(album, game);
            if (filling && filling->putAway) {
                filling->putAway(game);
                game.Step(2);
            }
            if (screen && !screen->Dying() && !(filling && filling->isPooled)) screen->DestroyNow();
        });
    }
    // A page inside a screen, taken after all the screens of the ids, so that the time it takes moves the clocks of
    // none of their pictures.
    Attempt(album, "GUILD-raid", [&] {
        ClearTheTown(game, purse);
        PictureGuildRaid(album, game);
    });
    CloseEverything(game);
}

// The quest window of a character in the middle of its first chapter, by a client of its own: the pictured hero of the
// other screens has played every quest, and its window would show none of the states a chapter's rows take. The
// character is at the stage of its fourth quest.
constexpr int kQuestHeroLevel = 5;

void PictureQuestWindow(Album& album) {
    Driver game({.skipPatch = true});
    EnterWorld(game,
               Hero{.pcClass = kPicturedClass, .level = kQuestHeroLevel, .prepare = [](sandbox::Character& character) {
                        sandbox::GiveQuest(character, kStageQuest, kStageStep);
                    }});
    game.WaitUntil(
        [] { return QuestManager::isInstance && QuestManager::isInstance->CurrentQuestIndex() == kStageQuest; },
        "the running quest");
    game.Wait(kSettleSeconds);
    UIGameMenu::instance->OpenMenu(UI_TYPE::QUEST);
    game.Wait(kSettleSeconds);
    album.Take(game, "QUEST");
}

// The HUD's health panel of a party that the hero made, as the button beside the members' bars opens it, by a client
// of its own: the town of the other screens has gathered by their end the bodies, news and chat that their fillers
// brought. The hero is the one of the screens.
void PicturePartyHealth(Album& album) {
    Driver game({.skipPatch = true});
    EnterWithHero(game, PreparedHero(game));
    RaiseHeroSkills(game);
    SeatHeldGuardians(game);
    WearBestGear(game);
    WaitOutArrivalBanner(game);
    InviteByName(game);
    TapThrough(game, {"Details"});
    // The merchant's notice of the hour would run over the party's bodies.
    game.WaitUntil([] { return !NoticeIsUp(); }, "the merchant's notice to pass", kPatientSeconds);
    game.Wait(kSettleSeconds);
    album.Take(game, "PARTY-health");
}

}  // namespace

bool WriteScreenPictures(const std::filesystem::path& folder, std::ostream& report) {
    Album album(folder, report);
    Attempt(album, "the start-up", [&] { PictureStartUp(album); });
    Attempt(album, "the character list", [&] { PictureCharacterList(album); });
    Attempt(album, "the intro", [&] { PictureIntro(album); });
    PictureMaps(album);
    Attempt(album, "the screens", [&] { PictureScreens(album); });
    Attempt(album, "the party's health", [&] { PicturePartyHealth(album); });
    Attempt(album, "the quest window", [&] { PictureQuestWindow(album); });
    return album.Finish();
}

}  // namespace halcyra::test
