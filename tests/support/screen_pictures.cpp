#include "support/screen_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "base/error.h"
#include "base/format.h"
#include "base/text.h"
#include "base/type_name.h"
#include "data/records/account_manager.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/map_tables.h"
#include "data/tables/table_set.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline.h"
#include "modes/tutorial/tutorial_manager.h"
#include "sandbox/features/teleports.h"
#include "support/core/logged_errors.h"
#include "support/core/packed_content.h"
#include "support/driver.h"
#include "support/enter_world.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

// High enough that no screen is shut behind a level.
constexpr int kPicturedLevel = 50;
constexpr int kPicturedClass = 1;
// Opening tweens and fades are over by then.
constexpr double kSettleSeconds = 1;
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

class Album {
public:
    Album(std::filesystem::path folder, std::ostream& report) : folder_(std::move(folder)), report_(report) {
        std::filesystem::create_directories(folder_);
    }

    void Take(Driver& game, std::string_view name) {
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

// A new account from the download to its first character, each page as it comes, then the opening in the town.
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
    album.Take(game, "start-characters");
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

// A character that has not played the intro starts it from the class-tree list, the other character list.
void PictureIntro(Album& album) {
    Driver game({.skipPatch = true, .classTree = true});
    ReachConnectPage(game);
    AddHero(game,
            {.name = "새내기", .pcClass = kPicturedClass, .prepare = [](sandbox::Character& c) { c.tutorial = 0; }});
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

// The maps and the screens are shown with a level 50 character in its starting gear, standing in the town.
void EnterWithHero(Driver& game) {
    EnterWorld(game, Hero{.pcClass = kPicturedClass, .level = kPicturedLevel});
    game.Wait(kSettleSeconds);
}

// Each map of the table, as the player stands there on arriving by its teleport row. Each arrival has a client of
// its own, so that no mode that one map started lives on into the next.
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
            EnterWithHero(game);
            sandbox::Player* player = game.Servers().game.sessions.ClientPlayer();
            if (!player) throw Error("the client is not in the world");
            game.Servers().game.Get<sandbox::Teleports>().Send(*player, teleportIndex);
            game.Step(2);
            WaitUntilInWorld(game);
            game.Wait(kSettleSeconds);
            WaitUntilInWorld(game);
            if (LocalPlayer()->nMapID() != map.index) {
                album.Skip(name, fmt::format("the map sent the player on to map {}", LocalPlayer()->nMapID()));
                return;
            }
            album.Take(game, name);
        });
    }
}

void CloseEverything(Driver& game) {
    UIGameMenu::instance->Close_Window();
    for (const Ref<Node>& popup : UIGameMenu::instance->uiPopupObjList) {
        if (popup) popup->DestroyNow();
    }
    UIGameMenu::instance->uiPopupObjList.clear();
    game.Step(2);
}

// Every screen id with a template, opened through the window manager in the town. A popup that the screen opens
// by itself, such as a first-time guide, is pictured over it and then put away.
void PictureScreens(Album& album) {
    Driver game({.skipPatch = true});
    EnterWithHero(game);
    NotBuiltCalls notBuilt;
    for (int id = static_cast<int>(UI_TYPE::MAIN) + 1; id < static_cast<int>(UI_TYPE::MAX); ++id) {
        const auto type = static_cast<UI_TYPE>(id);
        const std::string name(EnumName(type));
        const std::string_view path = TemplatePathOf(type);
        if (path.empty() || path.starts_with(kRowFolder)) continue;
        Attempt(album, name, [&] {
            CloseEverything(game);
            notBuilt.Take();
            const Ref<Node> screen = UIGameMenu::instance->OpenMenu(type);
            game.Wait(kSettleSeconds);
            const std::vector<std::string> calls = notBuilt.Take();
            if (!screen) {
                album.Skip(name, calls.empty() ? "it closed itself as it opened"
                                               : fmt::format("not built yet ({}, {})", path, Join(calls, ", ")));
                return;
            }
            if (!calls.empty())
                album.Note(name, fmt::format("it calls {}, which is still to be built", Join(calls, ", ")));
            // A popup screen stands on the popup list itself.
            const auto isOwnPopup = [&](const Ref<Node>& popup) { return popup && popup->Active() && popup != screen; };
            if (std::ranges::any_of(UIGameMenu::instance->uiPopupObjList, isOwnPopup)) {
                album.Take(game, name + "-with-popup");
                for (const Ref<Node>& popup : UIGameMenu::instance->uiPopupObjList) {
                    if (isOwnPopup(popup)) popup->SetActive(false);
                }
                game.Step(2);
            }
            album.Take(game, name);
            if (screen && !screen->Dying()) screen->DestroyNow();
        });
    }
    CloseEverything(game);
}

}  // namespace

bool WriteScreenPictures(const std::filesystem::path& folder, std::ostream& report) {
    Album album(folder, report);
    Attempt(album, "the start-up", [&] { PictureStartUp(album); });
    Attempt(album, "the intro", [&] { PictureIntro(album); });
    PictureMaps(album);
    Attempt(album, "the screens", [&] { PictureScreens(album); });
    return album.Finish();
}

}  // namespace halcyra::test
