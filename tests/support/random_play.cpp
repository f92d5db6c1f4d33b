#include "support/random_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/boxes/ui_reconnect_box.h"
#include "app/halcyra_manager.h"
#include "base/error.h"
#include "base/text.h"
#include "engine/platform/user_input.h"
#include "engine/platform/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "support/enter_world.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

constexpr size_t kTrailLength = 40;
// Between two steps of the way home, so that a screen can answer.
constexpr double kEscapePause = 0.5;
// Out of the world for longer than this, the player heads back in now and then.
constexpr double kRestlessSeconds = 3;
constexpr double kEscapeNotBefore = 5;
// A relaunch goes through the logo and the patch, rather than straight to the sign-in.
constexpr double kFullStartUpChance = 0.3;
// For each action while a map loads or a reconnect runs.
constexpr double kFaultChanceBetween = 0.04;
// At home in the world the hero walks that far in that time, in one of four directions.
constexpr double kWalkSeconds = 0.7;
constexpr float kWalkedDistance = 0.3f;
// How long each step of the way to a field may take to come within reach.
constexpr int kFieldStepFrames = 60;

// The keys of the controls: walking, attack, the skill slots, the potions, the signature skill, and the chat line.
const std::vector<Key> kMoveKeys = {Key{'W'}, Key{'A'}, Key{'S'}, Key{'D'}, Key::Up, Key::Down, Key::Left, Key::Right};
const std::vector<Key> kPressKeys = {Key::Space, Key{'1'}, Key{'2'}, Key{'3'}, Key{'4'}, Key{'5'},  Key{'6'},
                                     Key{'7'},   Key{'8'}, Key{'Q'}, Key{'E'}, Key{'R'}, Key::Enter};
// Words that buttons which close or confirm carry in their names or texts; tried first on the way home.
const std::vector<std::string_view> kWayOutWords = {"close", "back", "exit", "cancel", "no",     "ok",      "confirm",
                                                    "확인",  "닫기", "취소", "재접속", "나가기", "돌아가기"};
// What a careless or hostile player types: plain words, far too much, markup, format braces, control characters,
// bytes that are no UTF-8 (an input method or a paste can hand those over), and letters beyond 16 bits.
const std::vector<std::string> kTypedTexts = {
    "모험가",
    "abc",
    "12345",
    "",
    "용사용사용사용사용사용사",
    "' or 1=1 --",
    std::string(600, 'W'),
    [] {
        std::string many;
        for (int count = 0; count < 300; ++count) many += "가";
        return many;
    }(),
    "[ff0000]빨강[-] [Lv.30] [url=x]link[/url] [[ ]]",
    "[sprite=icon_menu][b]",
    "{0} {1:N0} {0:D2} {99999999999} {",
    "}{0:0.##}{-1}%s%n%x",
    "\t\n\r\x01\x1b\x7f" + std::string("\0tail", 5),
    "\xff\xfe\xc3 a\x80"
    "b \xed\xa0\x80 \xf4\x90\x80\x80",
    "😀👍🏽 \u202e뒤집기",
};
// Hangul as an input method composes it: each step replaces the unfinished syllable, and the last one commits.
const std::vector<std::string> kComposedSteps = {"ㅎ", "하", "한", "한ㄱ", "한그", "한글"};
// The way, from the start, to a field of every state: the coupon field in the world, the name of a new character.
const std::vector<std::vector<const char*>> kWaysToAField = {
    {"TopMenu/Btn_Menu", "Btn_option", "계정", "Support/Coupon"},
    {"NewCharacter", "다음", "캐릭터 생성"},
};

std::optional<double> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    const std::optional<double> number = ParseValue<double>(value);
    if (!number) throw Error(fmt::format("{}=\"{}\" is not a number", name, value));
    return number;
}

Rect ShownPart(const PaintItem& item) {
    return item.widget && !item.isAfterChildren ? item.widget->WorldRect().Intersection(item.state.clip) : Rect{};
}

std::string Describe(const Widget& widget) {
    std::string text;
    if (const Ref<Label> label = widget.GetNode().Get<Label>()) text = Trim(label->PlainText());
    return text.empty() ? widget.GetNode().Path() : fmt::format("{} \"{}\"", widget.GetNode().Path(), text);
}

// Its own label, or the first label beneath it, as a button's text is.
std::string TextOf(const Node& node) {
    if (const Ref<Label> label = node.Get<Label>()) return std::string(Trim(label->PlainText()));
    for (const Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        if (std::string text = TextOf(*child); !text.empty()) return text;
    }
    return "";
}

bool LooksLikeAWayOut(const Widget& widget) {
    const std::string name = ToLower(widget.GetNode().Name());
    const std::string text = TextOf(widget.GetNode());
    return std::ranges::any_of(kWayOutWords, [&](std::string_view word) {
        return ToLower(text) == word || Contains(name, word) || Contains(text, word);
    });
}

// Typed text for the trail: control characters and stray bytes as codes, and not too long.
std::string Printable(std::string_view text) {
    constexpr size_t kShown = 40;
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7f;
    std::string shown;
    for (const char each : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(each);
        shown += byte < kFirstPrintable || byte == kDelete ? fmt::format("\\x{:02x}", byte) : std::string(1, each);
    }
    return text.size() > kShown ? shown + "..." : shown;
}

Vec2 ScreenSize() {
    return Canvas::FromPixels(Vec2(Window::instance->Size())) - Canvas::FromPixels({0, 0});
}

}  // namespace

// A frame of 64,007 bytes whose handler refuses it: a teleport to a map that does not exist.
Bytes FailingFrame() {
    constexpr uint16_t kLength = 64007;
    constexpr uint8_t kNoMap = 250;
    Bytes frame = {kLength & 255, kLength >> 8, G2C_TELEPORT, kNoMap};
    frame.resize(kLength);
    return frame;
}

RandomPlayOptions RandomPlayOptions::FromEnvironment(RandomPlayOptions defaults) {
    if (const auto seconds = Environment("HALCYRA_PLAY_SECONDS")) defaults.gameSeconds = *seconds;
    if (const auto seed = Environment("HALCYRA_PLAY_SEED")) defaults.seed = static_cast<uint64_t>(*seed);
    if (const auto tracing = Environment("HALCYRA_PLAY_TRACE")) defaults.isTracing = *tracing != 0;
    return defaults;
}

RandomPlay::RandomPlay(const RandomPlayOptions& options) : options_(options), random_(options.seed) {}

RandomPlay::~RandomPlay() = default;

void RandomPlay::Run() {
    Launch(true);
    // A new account that makes its character on the screens and sits through the opening, or a ready hero of
    // either end of the levels that the screens ask for.
    const int pcClass = std::uniform_int_distribution(0, PC_END - 1)(random_);
    const int start = std::uniform_int_distribution(0, 2)(random_);
    if (start == 0) {
        Note("enter the world with a new character");
        EnterWorld(*game_);
    } else {
        const int level = start == 1 ? 1 : 30;
        Note(fmt::format("enter the world as class {} at level {}", pcClass, level));
        EnterWorld(*game_, Hero{.pcClass = pcClass, .level = level, .hasQuests = true});
    }
    Check();
    Account();
    nextFaultAt_ = played_ + std::exponential_distribution(1 / options_.secondsBetweenFaults)(random_);
    nextEscapeAt_ = played_ + options_.secondsBetweenEscapes;
    while (played_ < options_.gameSeconds) {
        FaultWhenDue();
        EscapeWhenDue();
        ActAndCheck();
    }
    EndFault();
    Escape();
    if (counts_.texts == 0) Fail("nothing was typed in the whole run");
}

void RandomPlay::Launch(bool isFull) {
    game_.reset();
    game_.emplace(DriverOptions{.dataDir = folder_.Path(), .skipPatch = !isFull});
    fault_ = Fault::None;
    mark_ = Time::Real();
    outOfWorldSince_ = played_;
}

void RandomPlay::ActAndCheck() {
    Act();
    Check();
}

void RandomPlay::Act() {
    const double roll = Uniform(0, 1);
    if (!IsInWorld() && played_ - outOfWorldSince_ > kRestlessSeconds && Chance(0.5)) return TapTowardsTheWorld();
    if (roll < 0.45) return TapSomething();
    if (roll < 0.52) return TapAnywhere();
    if (roll < 0.67) return PressKeys();
    // Back with nothing open only asks whether to quit, so a player seldom does it.
    if (roll < 0.75 && (!IsHome() || !IsInWorld() || Chance(0.2))) {
        Note("back");
        ++counts_.backs;
        return game_->Back();
    }
    if (roll < 0.82) return DragSomething();
    if (roll < 0.87) return TypeSomething();
    const double seconds = Uniform(0.2, 3);
    Note(fmt::format("wait {:.1f} s", seconds));
    game_->Wait(seconds);
}

void RandomPlay::TapSomething() {
    const std::vector<Target> reachable = Reachable();
    if (reachable.empty()) return TapAnywhere();
    const Target& target = Pick(reachable);
    Note("tap " + Describe(*target.widget));
    ++counts_.taps;
    game_->TapAt(target.place);
}

void RandomPlay::TapAnywhere() {
    const Vec2 size = ScreenSize();
    const Vec2 place = Canvas::FromPixels({0, 0}) + Vec2(Uniform(0, 1) * size.x, Uniform(0, 1) * size.y);
    Note(fmt::format("tap at {:.0f},{:.0f}", place.x, place.y));
    ++counts_.taps;
    game_->TapAt(place);
}

void RandomPlay::PressKeys() {
    ++counts_.keys;
    if (Chance(0.5)) {
        const Key key = Pick(kMoveKeys);
        const double seconds = Uniform(0.1, 2.5);
        Note(fmt::format("hold key {} for {:.1f} s", static_cast<int>(key), seconds));
        return game_->Hold(key, seconds);
    }
    const Key key = Pick(kPressKeys);
    Note(fmt::format("press key {}", static_cast<int>(key)));
    game_->Press(key);
}

void RandomPlay::DragSomething() {
    const std::vector<Target> reachable = Reachable();
    if (reachable.empty()) return TapAnywhere();
    const Target& target = Pick(reachable);
    const Vec2 from = target.place;
    const Vec2 to = from + Vec2(Uniform(-300, 300), Uniform(-300, 300));
    Note(fmt::format("drag {} by {:.0f},{:.0f}", Describe(*target.widget), to.x - from.x, to.y - from.y));
    ++counts_.drags;
    game_->Drag(from, to);
}

void RandomPlay::TypeSomething() {
    if (!Interface::instance->Focused() && !FocusAField()) return TapSomething();
    ++counts_.texts;
    if (Chance(0.2)) {
        Note("compose Hangul");
        for (const std::string& step : kComposedSteps) {
            UserInput::instance->Post(TextEvent{step, true});
            game_->Step();
        }
        UserInput::instance->Post(TextEvent{kComposedSteps.back()});
        game_->Step();
    } else {
        const std::string& text = Pick(kTypedTexts);
        Note(fmt::format("type \"{}\"", Printable(text)));
        game_->Type(text);
    }
    // Most fields do something with Enter, and a player often presses it.
    if (Chance(0.5) && Interface::instance->Focused()) {
        Note("press Enter in the field");
        game_->Press(Key::Enter);
    }
}

bool RandomPlay::FocusAField() {
    if (!TapAField()) {
        FollowAWayToAField();
        if (!TapAField()) return false;
    }
    return static_cast<bool>(Interface::instance->Focused());
}

bool RandomPlay::TapAField() {
    std::vector<Target> fields = Reachable();
    std::erase_if(fields, [](const Target& target) { return !target.widget->GetNode().Get<Input>(); });
    if (fields.empty()) return false;
    const Target& field = Pick(fields);
    Note("tap the field " + Describe(*field.widget));
    ++counts_.taps;
    game_->TapAt(field.place);
    return true;
}

// From the deepest step that is within reach to the end of its way, each step given a moment to come within reach.
void RandomPlay::FollowAWayToAField() {
    for (const std::vector<const char*>& way : kWaysToAField) {
        auto step = std::find_if(way.rbegin(), way.rend(), [&](const char* each) { return game_->CanReach(each); });
        if (step == way.rend()) continue;
        for (auto next = step.base() - 1; next != way.end(); ++next) {
            for (int frame = 0; frame < kFieldStepFrames && !game_->CanReach(*next); ++frame) game_->Step();
            const std::optional<Vec2> place = game_->PlaceToTap(*next);
            if (!place) return;
            Note(fmt::format("head for a field: tap {}", *next));
            ++counts_.taps;
            game_->TapAt(*place);
        }
        // The field itself may still be opening.
        game_->Wait(kEscapePause);
        return;
    }
}

void RandomPlay::TapTowardsTheWorld() {
    for (const char* step : {"ConsentBox/Download", "SignIn/Guest", "Agree", "Connect/ConnectButton", "게임 시작"}) {
        if (const std::optional<Vec2> place = game_->PlaceToTap(step)) {
            Note(fmt::format("head for the world: tap {}", step));
            ++counts_.taps;
            return game_->TapAt(*place);
        }
    }
    TapSomething();
}

void RandomPlay::FaultWhenDue() {
    if (fault_ != Fault::None && played_ >= faultEndsAt_) EndFault();
    if (fault_ != Fault::None) return;
    // A map that loads and a reconnect under way are where a failure hurts most, so it comes sooner there.
    const bool isBetween = (HalcyraManager::instance && !IsInWorld() &&
                            HalcyraManager::instance->currentState() >= HalcyraManager::E_STATE_MAINGAME) ||
                           UIReconnectBox::instance;
    if (played_ < nextFaultAt_ && !(isBetween && Chance(kFaultChanceBetween))) return;
    StartFault();
    nextFaultAt_ = played_ + std::exponential_distribution(1 / options_.secondsBetweenFaults)(random_);
}

void RandomPlay::StartFault() {
    sandbox::Sandbox& servers = game_->Servers();
    ++counts_.faults;
    const double roll = Uniform(0, 1);
    if (roll < 0.4) {
        Note("fault: the links drop");
        servers.DropLinks();
        return;
    }
    if (roll < 0.45) {
        Note("fault: the game server sends the player away");
        servers.game.sessions.Kick(Chance(0.5) ? CC_KICK : CC_SAMEUSER);
        return;
    }
    if (roll < 0.55) {
        // Either few enough that the client keeps up, or so many that it has to cut the server off.
        const int frames = Chance(0.5) ? 2 : 200;
        Note(fmt::format("fault: the game server floods the client with {} bad frames a frame", frames));
        fault_ = Fault::Flood;
        servers.game.sessions.flood = {FailingFrame(), frames};
    } else if (roll < 0.7) {
        Note("fault: the lobby and the game server go down");
        fault_ = Fault::Down;
        servers.GoDown();
    } else if (roll < 0.87) {
        Note("fault: the game server falls silent");
        fault_ = Fault::Silent;
        servers.game.sessions.isSilent = true;
    } else {
        Note("fault: the web services go down");
        fault_ = Fault::WebDown;
        servers.web.Stop();
    }
    faultEndsAt_ = played_ + Uniform(3, 30);
}

void RandomPlay::EndFault() {
    sandbox::Sandbox& servers = game_->Servers();
    switch (std::exchange(fault_, Fault::None)) {
        case Fault::None:
        case Fault::Drop: return;
        case Fault::Down: servers.ComeBack(); break;
        case Fault::Silent: servers.game.sessions.isSilent = false; break;
        case Fault::Flood: servers.game.sessions.flood = {}; break;
        case Fault::WebDown: servers.web.Start(); break;
    }
    Note("the servers are well again");
}

void RandomPlay::EscapeWhenDue() {
    if (played_ < nextEscapeAt_) return;
    EndFault();
    Escape();
    nextEscapeAt_ = played_ + options_.secondsBetweenEscapes;
}

void RandomPlay::Escape() {
    Note("go home");
    ++counts_.escapes;
    const double deadline = played_ + options_.escapeSeconds;
    // A state on its way somewhere, such as a loading page, gets a moment before anything is pressed.
    for (const double calm = played_ + kEscapeNotBefore; !IsHome() && played_ < calm; Account())
        game_->Wait(kEscapePause);
    // Back may only go round, as between a box that it does not close and the question whether to quit.
    std::set<std::string> seen;
    for (int attempt = 0; !IsHome(); ++attempt) {
        if (played_ > deadline) Fail(fmt::format("no way home within {} s", options_.escapeSeconds));
        seen.insert(ReachableNames());
        Note("back");
        game_->Back();
        game_->Wait(kEscapePause);
        Check();
        if (IsHome() || seen.insert(ReachableNames()).second) continue;
        TapAWayOut(attempt);
        game_->Wait(kEscapePause);
        Check();
    }
    if (IsInWorld() && !CanWalk()) Fail("the hero does not answer the keys");
    Note("home");
}

void RandomPlay::TapAWayOut(int attempt) {
    std::vector<Target> reachable = Reachable();
    if (reachable.empty()) return;
    // From the front: what lies on top is what holds the player.
    std::ranges::reverse(reachable);
    std::ranges::stable_partition(reachable, [](const Target& target) { return LooksLikeAWayOut(*target.widget); });
    const Target& target = reachable[static_cast<size_t>(attempt) % reachable.size()];
    Note("way out: tap " + Describe(*target.widget));
    game_->TapAt(target.place);
}

bool RandomPlay::CanWalk() {
    for (const Key key : {Key{'W'}, Key{'A'}, Key{'S'}, Key{'D'}}) {
        const Shared<ObjectData> hero = LocalObject();
        if (!hero) return false;
        const Vec3 start = hero->Position();
        Note(fmt::format("walk with key {}", static_cast<int>(key)));
        game_->Hold(key, kWalkSeconds);
        Check();
        if (LocalObject() && Distance(LocalObject()->Position(), start) > kWalkedDistance) return true;
    }
    return false;
}

bool RandomPlay::IsInWorld() const {
    return HalcyraManager::instance && HalcyraManager::instance->IsInWorld();
}

bool RandomPlay::IsHome() const {
    if (Engine::Current().Quitting()) return false;
    if (IsInWorld()) return !UIReconnectBox::instance && game_->CanReach("Buttons/Attack");
    return game_->CanReach("게임 시작") || game_->CanReach("Connect/ConnectButton") || game_->CanReach("SignIn/Guest");
}

void RandomPlay::Check() {
    Account();
    if (const std::vector<std::string> errors = errors_.Take(); !errors.empty()) {
        Fail("an error was logged: " + Join(errors, "; "));
    }
    if (UIReconnectBox::instance) wasReconnecting_ = true;
    if (IsInWorld() && !UIReconnectBox::instance) {
        if (std::exchange(wasReconnecting_, false)) ++counts_.reconnects;
        outOfWorldSince_ = played_;
    }
    if (Engine::Current().Quitting()) {
        const bool isFull = Chance(kFullStartUpChance);
        Note(isFull ? "the game quit; launch it again from the logo" : "the game quit; launch it again at the sign-in");
        ++counts_.relaunches;
        Launch(isFull);
        Check();
    }
}

void RandomPlay::Account() {
    const double now = Time::Real();
    if (IsInWorld()) counts_.secondsInWorld += now - mark_;
    played_ += now - mark_;
    mark_ = now;
}

void RandomPlay::Note(std::string action) {
    trail_.push_back(fmt::format("{:7.1f} {}", played_, std::move(action)));
    if (options_.isTracing) fmt::print(stderr, "{}\n", trail_.back());
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

void RandomPlay::Fail(std::string_view why) {
    std::string report = fmt::format("random play with seed {} failed after {:.1f} s: {}\nthe last actions:\n",
                                     options_.seed, played_, why);
    for (const std::string& action : trail_) report += "  " + action + "\n";
    report += "the screen shows: " + Join(game_->Texts(), " | ") + "\nwithin reach: " + ReachableNames();
    throw Error(report);
}

std::vector<RandomPlay::Target> RandomPlay::Reachable() const {
    std::vector<Target> reachable;
    for (const PaintItem& item : Interface::instance->PaintList()) {
        const Rect shown = ShownPart(item);
        if (shown.Empty()) continue;
        const Ref<Widget> hit = Interface::instance->WidgetAt(shown.Center());
        if (hit && std::ranges::find(reachable, hit, &Target::widget) == reachable.end()) {
            reachable.push_back({hit, shown.Center()});
        }
    }
    return reachable;
}

std::string RandomPlay::ReachableNames() const {
    std::vector<std::string> names;
    for (const Target& target : Reachable()) names.push_back(target.widget->GetNode().Path());
    return Join(names, ", ");
}

double RandomPlay::Uniform(double low, double high) {
    return std::uniform_real_distribution(low, high)(random_);
}

bool RandomPlay::Chance(double probability) {
    return Uniform(0, 1) < probability;
}

}  // namespace halcyra::test
