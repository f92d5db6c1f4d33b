#include "support/driver.h"

#include <ctime>

#include "app/resources/resource_manager.h"
#include "base/xml.h"
#include "data/loading/table_manager.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/quest_table.h"
#include "engine/assets/assets.h"
#include "engine/platform/window.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/bag.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/rival_guilds.h"
#include "sandbox/features/townsfolk.h"
#include "support/core/packed_content.h"
#include "support/core/traffic.h"
#include "support/enter_world.h"
#include "support/registered_bundles.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

template <class Value>
Value Parse(std::string_view text) {
    const std::optional<Value> value = ParseValue<Value>(text);
    if (!value) throw Error(fmt::format("\"{}\" are not the numbers that the command takes", text));
    return *value;
}

// Commands count pixels as a screenshot does, from its top left corner.
Vec2 FromPicture(float x, float y) {
    return Canvas::FromPixels({x, static_cast<float>(Window::instance->Size().y) - y});
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    const size_t blank = std::min(text.find(' '), text.size());
    return {text.substr(0, blank), Trim(text.substr(blank))};
}

// What `type` types is the rest of its line after the one blank that ends the command, blanks at either end
// included, so that a field can be given a leading or trailing space.
std::string_view TypedText(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    const size_t blank = line.find(' ');
    return blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A letter or two from a player of the town, so that taking mail can be played. The sender
// is a stroller when the town has them, and a stranger of that name otherwise.
void PostLetters(sandbox::GameServer& server, sandbox::Character& hero) {
    constexpr int kHpPotion = 15001;
    constexpr int kWeaponScroll = 13001;
    sandbox::Character stranger;
    stranger.name = "달그림자";
    const sandbox::Character* sender = server.roster.Find(stranger.name);
    if (!sender) sender = &stranger;
    sandbox::Mail& mail = server.Get<sandbox::Mail>();
    mail.Post(hero, *sender, "사냥에 쓰세요!", kHpPotion, 20);
    mail.Post(hero, *sender, "강화에 보태 쓰세요.", kWeaponScroll, 5);
}

// The character stands where a player of its level would: at the main quest that its level reaches, with mail.
Hero ParseHero(std::string_view classAndLevel, sandbox::GameServer& server) {
    const auto [classText, levelText] = SplitFirstWord(classAndLevel);
    const int pcClass = Parse<int>(classText);
    const int level = Parse<int>(levelText);
    // A class or a level that the class table has no row for would make a character with no stats at all.
    const auto& classes = server.Table<TXGameTable::XML_ClassDataTable>();
    if (!classes.classList.Find(pcClass)) throw Error(fmt::format("the class table has no class {}", pcClass));
    if (!classes.getClassLevelInfo(pcClass, level))
        throw Error(fmt::format("the class table has no level {} for class {}", level, pcClass));
    // It stands where a player of its level would: at the main quest of that level, with the skill points that the
    // levels on the way have given.
    return Hero{.pcClass = pcClass, .level = level, .hasQuests = true, .prepare = [&server](sandbox::Character& hero) {
                    sandbox::PlaceOnMainQuest(hero, server.Table<TXGameTable::XML_Quest2_Table>());
                    server.Get<sandbox::Bag>().WearBestGear(hero);
                    hero.skillPoints =
                        sandbox::SkillPointsBetween(server.Table<TXGameTable::XML_GameData_Table>(), 1, hero.level);
                    PostLetters(server, hero);
                }};
}

void SetUpBlankRun() {
    RegisterPackedBundles();
    *TableManager::tableList = TableSet::FromFolder(PackedContent().root);
    Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"));
}

}  // namespace

Driver::Driver(const DriverOptions& options) : options_(options) {
    // Another lobby's servers keep the machine's time. On a stepped clock, which runs far ahead of them, the client
    // would count their answers as late and give the connection up as lost.
    if (!options.lobby.empty()) options_.realTime = true;
    ClientOptions client;
    client.folders = UserFolders::Inside(options.dataDir.empty() ? privateDir_.Path() : options.dataDir);
    client.contentFolder = options.content.empty() ? PackedContent().root : options.content;
    client.randomSeed = 1;
    if (options.blank) {
        client.firstScene.clear();
    } else {
        const auto saveFile = options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "sandbox.save";
        sandbox_.emplace(sandbox::SandboxOptions{client.contentFolder, saveFile}, GetClock());
        sandbox_->Configure(client.config);
        if (options.townsfolk) {
            sandbox_->game.Get<sandbox::Townsfolk>().MoveIn();
            sandbox_->game.Get<sandbox::RivalGuilds>().Found();
        }
    }
    if (!options.lobby.empty()) client.config.lobbyOverride = options.lobby;
    if (options.skipPatch) client.firstScene = "Assets/Scenes/Halcyra";
    client.config.classTreeScreen = options.classTree;
    client_.emplace(client, GetClock());
    if (options.blank) SetUpBlankRun();
    if (options.skipPatch) RegisterPackedBundles();
    Driver::Step();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (options_.realTime) {
            Window::instance->WaitForNextFrame();
            if (sandbox_) sandbox_->Update();
        } else {
            steppedClock.Advance(kFrameSeconds);
            WaitForTraffic();
            if (sandbox_) sandbox_->Update();
            WaitForTraffic();
        }
        const double started = ThreadSeconds();
        client_->RunFrame();
        lastFrameSeconds = ThreadSeconds() - started;
        frameSeconds += lastFrameSeconds;
    }
}

Ref<Node> Driver::Show(std::string_view path) {
    const Ref<Node> original =
        path.ends_with(".xml") ? BuildTemplate(ReadXmlFile(path)) : Assets::instance->LoadTemplate(path);
    if (!original) throw Error(fmt::format("cannot load the template \"{}\"", path));
    if (stage_) stage_->DestroyNow();
    stage_ = Node::Create("Stage");
    stage_->Add<Canvas>();
    const Ref<Node> shown = Instantiate(original, stage_);
    Step();
    return shown;
}

Ref<Node> Driver::Open(UI_TYPE screen) {
    if (!UIGameMenu::instance) throw Error("there is no window manager before the first map has loaded");
    const Ref<Node> opened = UIGameMenu::instance->OpenMenu(screen);
    if (!opened && screen != UI_TYPE::MAIN)
        throw Error(fmt::format("{} was refused or has no template", EnumName(screen)));
    Step();
    return opened;
}

void Driver::Run(std::string_view line, std::ostream& output) {
    const auto [command, argument] = SplitFirstWord(Trim(line));
    if (command.empty() || command.starts_with('#')) return;
    if (command == "tap") return Tap(argument);
    if (command == "wait-for") return WaitFor(argument);
    if (command == "wait") return Wait(Parse<double>(argument));
    if (command == "type") return Type(TypedText(line));
    if (command == "enter-world") {
        if (argument.empty()) return EnterWorld(*this, std::nullopt);
        // The character would be made in the driver's own sandbox, which another lobby never asks.
        if (!options_.lobby.empty())
            throw Error(
                "enter-world CLASS LEVEL makes its character in the driver's own sandbox; with --lobby give "
                "no CLASS and LEVEL");
        return EnterWorld(*this, ParseHero(argument, Servers().game));
    }
    if (command == "back") return Back();
    if (command == "shot") return Shot(argument);
    if (command == "hold") {
        const auto [name, seconds] = SplitFirstWord(argument);
        const std::optional<Key> key = KeyNamed(name);
        if (!key) throw Error(fmt::format("there is no key \"{}\"", name));
        Hold(*key, Parse<double>(seconds));
    } else if (command == "drag") {
        const Vec4 ends = Parse<Vec4>(argument);
        Drag(FromPicture(ends.x, ends.y), FromPicture(ends.z, ends.w));
    } else if (command == "texts") {
        for (const std::string& text : Texts()) output << text << '\n';
    } else if (command == "tree") {
        output << Tree();
    } else if (command == "size") {
        Window::instance->Resize(Parse<Vec2>(argument));
        Step();
    } else if (command == "open") {
        const std::optional<UI_TYPE> screen = ParseEnum<UI_TYPE>(argument);
        if (!screen) throw Error(fmt::format("there is no screen id \"{}\"", argument));
        Open(*screen);
    } else if (command == "show") {
        Show(argument);
    } else {
        throw Error(fmt::format("there is no command \"{}\"", command));
    }
}

const Clock& Driver::GetClock() const {
    return options_.realTime ? static_cast<const Clock&>(systemClock_) : steppedClock;
}

}  // namespace halcyra::test
