/*
 * Runs the game side of the sandbox as one loop. Update polls the network and hands each event to
 * the sessions, which call Load, Start, Handle and Leave here; then come posted actions and
 * timers, and about every quarter second a tick of every feature. Handle finds the answer to a
 * request in a routing table keyed by packet type and sub-code. Work that may alter what is kept
 * raises one flag, which TakeChanges reads and clears so that the owner knows when to save.
 */
#include "sandbox/game_server.h"

#include "base/log.h"
#include "data/tables/game_data_table.h"
#include "data/tables/map_tables.h"
#include "sandbox/feature.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

// Scripted players belong to no account.
constexpr int kNoUser = 0;

// The account's character list proposes its latest login, so the character loaded now must come after every other
// stamp of its account. The clock alone does not ensure it: a stepped one starts each launch at the same hour, and a
// longer earlier launch would leave its stamps ahead.
int64_t LoginStamp(Roster& roster, const Character& character, int64_t now) {
    // All scripted characters share this number, so they are not ordered against each other.
    if (character.userNumber == kNoUser) return now;
    for (const Character* other : roster.CharactersOf(character.userNumber)) {
        // With now at 100 and other stamps of 90 and 250, the result is 251. The character's own
        // old stamp is skipped, or each reload under a standing clock would push it further ahead.
        if (other != &character) now = std::max(now, other->lastLogin + 1);
    }
    return now;
}

// A fault in one request or timer must not take the server down.
void Guarded(const std::function<void()>& action) {
    // What the action did before it threw stays done; only the rest of it is lost.
    try {
        action();
    } catch (const std::exception& error) {
        LogError("sandbox: {}", error.what());
    }
}

}  // namespace

// The map is built on the first call, so a registration that runs during static initialization
// finds it ready whatever the order of the source files.
std::map<std::string, FeatureFactory>& FeatureFactories() {
    static std::map<std::string, FeatureFactory> factories;
    return factories;
}

GameServer::GameServer(int port, const TableSet& tables, Roster& keptRoster, WebServer& webServer, const Clock& clock)
    : roster(keptRoster),
      web(webServer),
      sessions(port, *this),
      tables_(tables),
      clock_(clock),
      startedAt_(clock.Seconds()) {
    // Features are made in the order of their names, so a factory cannot count on finding another
    // feature through Get. Connect runs only once all of them exist.
    for (const auto& [name, make] : FeatureFactories()) features_[name] = make(*this);
    Notify(&Feature::Connect);
}

// Defined here because the header only declares Feature, and destroying the features needs the
// whole type.
GameServer::~GameServer() = default;

bool GameServer::Update() {
    const auto events = sessions.network.Poll();
    // Each event is guarded on its own, so a failing request does not cost the others of the same
    // poll their answers.
    for (const FrameServer::Event& event : events) Guarded([&] { sessions.Receive(event); });
    RunDueActions();
    sessions.FloodWhenDue();
    if (Seconds() >= nextTickAt_) {
        // Ticks that a jump of the clock has skipped are not made up for.
        nextTickAt_ = std::max(nextTickAt_, Seconds() - kTickSeconds / 2) + kTickSeconds;
        // Every feature is made with the server, so none is empty.
        for (const auto& [name, feature] : features_) {
            Guarded([&] { feature->OnTick(); });  // NOLINT(clang-analyzer-core.CallAndMessage)
        }
        world.RefreshSight();
        sessions.PingWhenDue();
    }
    // Last, when no handler, timer or hook of this update is still running with a reference to a
    // player that left.
    world.FreeRemoved();
    return !events.empty();
}

void GameServer::RunDueActions() {
    std::vector<std::function<void()>> due;
    {
        // The lock covers the swap alone. An action may therefore call Post itself; what it posts
        // waits for the next update.
        const std::lock_guard lock(postedMutex_);
        due.swap(posted_);
    }
    // Due timers are all taken out before any runs. An action that calls After with 0 seconds thus
    // runs again in the next update instead of keeping this loop going forever.
    while (!timers_.empty() && timers_.begin()->first <= Seconds()) {
        due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
    }
    // Set before the actions run, so that one which fails halfway still leads to a save.
    if (!due.empty()) hasChanges_ = true;
    for (const auto& action : due) Guarded(action);
}

void GameServer::Route(C2G_PROTOCOL id, int subCode, Handler handler) {
    routes_[{id, subCode}] = std::move(handler);
}

GameServer::Handler GameServer::RouteOf(C2G_PROTOCOL id, int subCode) const {
    const auto route = routes_.find({id, subCode});
    // The handler is copied out, so a wrapper still holds the old one after Route has replaced the
    // entry.
    return route != routes_.end() ? route->second : Handler();
}

void GameServer::Handle(Player& player, const NetMessage& request) {
    PacketReader reader(request.packetData);
    int subCode = kWholePacket;
    // A route for the whole packet wins and its handler reads from the first byte. Otherwise the
    // first byte is taken as the sub-code and the handler starts behind it. An empty packet
    // without such a route finds nothing and is only logged.
    if (!routes_.contains({request.packetType, kWholePacket}) && !reader.IsEOF()) subCode = reader.ReadByte();

    const auto route = routes_.find({request.packetType, subCode});
    const std::string_view name = EnumName(static_cast<C2G_PROTOCOL>(request.packetType));
    if (route == routes_.end()) return LogInfo("sandbox: no answer to {} {}", name, subCode);
    // Moves come many times a second; the place they change is the ticks' to keep.
    if (request.packetType != C2G_PCMOVE) hasChanges_ = true;
    try {
        route->second(player, reader);
    } catch (const BadPacket& error) {
        // Names the request in the error, which then goes on to the caller of Handle.
        throw Error(Format("{0} {1}: {2}", name, subCode, error.what()));
    }
}

int GameServer::Constant(std::string_view key, int number) const {
    return Table<XML_GameData_Table>().FindConstant(key)->Value(number);
}

bool GameServer::IsInstance(Zone zone) const {
    return Table<XML_Map_Table>().Find(zone.map)->type == "instance";
}

bool GameServer::IsSinglePlay(Zone zone) const {
    return Table<XML_Map_Table>().Find(zone.map)->IsSinglePlay();
}

Character& GameServer::CreateCharacter(int userNumber, const std::string& name, int pcClass) {
    hasChanges_ = true;
    Character& character = roster.AddCharacter(userNumber, name);
    // Set before the hooks, which can rely on the class. A client's choice of realm, race, gender
    // and shape is filled in only after this method returns.
    character.pcClass = pcClass;
    Notify(&Feature::OnCreate, character);
    return character;
}

Player& GameServer::Load(Character& character, std::function<void(const Packet&)> deliver) {
    hasChanges_ = true;
    character.lastLogin = LoginStamp(roster, character, WireNow());
    Player& player = world.AddPlayer(character);
    player.deliver = std::move(deliver);
    // The totals come first, since hp and mp start at the maxima read from them.
    player.stats = Get<Attributes>().StatsOf(character).Totals();
    player.hp = player.stats[A_MAX_HP];
    player.mp = player.stats[A_MAX_MP];

    // Sent before the OnLoad hooks, so that whatever they send reaches the client after the answer
    // to its load request.
    Packet loaded(G2C_R_LOAD);
    loaded.Int32(player.oid).Int32(character.pid).Byte(character.map);
    player.Send(loaded.Position(player.position).Facing(player.facing));
    Notify(&Feature::OnLoad, player);
    return player;
}

void GameServer::Start(Player& player) {
    hasChanges_ = true;
    Get<Attributes>().SendAll(player);
    Notify(&Feature::OnStart, player);
    Get<Teleports>().Arrive(player);
}

void GameServer::Leave(Player& player) {
    hasChanges_ = true;
    // The hooks run while the player is still in the world.
    Notify(&Feature::OnLeave, player);
    world.Remove(player);
}

Player& GameServer::AddScriptedPlayer(const std::string& name, int pcClass) {
    Character* character = roster.Find(name);
    if (!character) character = &CreateCharacter(kNoUser, name, pcClass);
    // A second call with the same name returns the player already there. The class counts only
    // when the character has to be made.
    if (Player* playing = world.FindPlayer(character->pid)) return *playing;
    Player& player = Load(*character, nullptr);
    Start(player);
    return player;
}

int64_t GameServer::WireTime(DateTime time) {
    // Whole seconds since 09:00 on 1 January 1970, so 10:00 of that day gives 3600. The fraction
    // is cut off.
    return Truncate<int64_t>((time - DateTime(1970, 1, 1, 9)).TotalSeconds());
}

void GameServer::After(double seconds, std::function<void()> action) {
    timers_.emplace(Seconds() + seconds, std::move(action));
}

void GameServer::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
}

bool GameServer::Chance(int rate) {
    // Settled without drawing a number, so such calls do not shift the random sequence. Even
    // Luck::Never lets a full rate succeed.
    if (rate <= 0 || rate >= kWhole) return rate > 0;
    return luck == Luck::Fair ? random.Int(0, kWhole) < rate : luck == Luck::Always;
}

}  // namespace halcyra::sandbox
