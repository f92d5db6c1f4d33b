// The game server: routes requests to features and keeps time. All of it runs inside Update, on the caller's thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "base/clock.h"
#include "base/random.h"
#include "data/tables/table_set.h"
#include "sandbox/sessions.h"
#include "sandbox/store/roster.h"
#include "sandbox/world/world.h"

namespace halcyra::sandbox {

class Feature;
class WebServer;

// How chances come out: by the dice, or all one way.
enum class Luck { Fair, Always, Never };

class GameServer {
public:
    using Handler = std::function<void(Player&, PacketReader&)>;
    static constexpr int kWholePacket = -1;
    static constexpr double kTickSeconds = 0.25;

    GameServer(int port, const TableSet& tables, Roster& keptRoster, WebServer& webServer, const Clock& clock);
    ~GameServer();

    // True when any request had arrived.
    bool Update();

    // A later route replaces an earlier one, which is how a test scripts an answer or withholds it.
    void Route(C2G_PROTOCOL id, int subCode, Handler handler);
    // The present route, empty when there is none: a test wraps it to watch what arrives.
    Handler RouteOf(C2G_PROTOCOL id, int subCode) const;
    // As if the player's client had sent it: how scripted players act.
    void Handle(Player& player, const NetMessage& request);
    void Handle(Player& player, const Packet& request) { Handle(player, request.Message()); }

    template <class T>
    T& Get() const {
        return static_cast<T&>(*features_.at(TypeName<T>()));
    }

    // Runs a hook of every feature: Notify(&Feature::OnLoad, player).
    template <class... Parameters>
    void Notify(void (Feature::*hook)(Parameters...), std::type_identity_t<Parameters>... arguments) {
        for (const auto& [name, feature] : features_) ((*feature).*hook)(arguments...);
    }

    template <class T>
    const T& Table() const {
        return *tables_.Get<T>();
    }
    // Column `number`, from 1, of a general constant: Constant("gct_general_1", 18).
    int Constant(std::string_view key, int number = 1) const;
    // These throw for an unknown map.
    bool IsInstance(Zone zone) const;
    bool IsSinglePlay(Zone zone) const;

    // With the starting gear, at the starting point. Checks nothing.
    Character& CreateCharacter(int userNumber, const std::string& name, int pcClass);
    // The three steps of a player's stay. `deliver` reaches its client; without it the player is scripted.
    Player& Load(Character& character, std::function<void(const Packet&)> deliver);
    void Start(Player& player);
    void Leave(Player& player);
    // A player without a client, on the character of that name, which is made if need be.
    Player& AddScriptedPlayer(const std::string& name, int pcClass = PC_LANCER);

    // Since the server began.
    double Seconds() const { return clock_.Seconds() - startedAt_; }
    // The server's wall clock. Clients learn of a change when they next sign in.
    DateTime Now() const { return clock_.LocalNow() + clockOffset_; }
    void SetNow(DateTime now) { clockOffset_ = now - clock_.LocalNow(); }
    // As packets carry a time.
    static int64_t WireTime(DateTime time);
    int64_t WireNow() const { return WireTime(Now()); }

    void After(double seconds, std::function<void()> action);
    // The one member that another thread may call. The action runs in the next update.
    void Post(std::function<void()> action);

    // `rate` is in 1/10000. A certainty or an impossibility is beyond luck.
    bool Chance(int rate);

    // Whether what is kept may have changed since the last call: a request other than a move report was answered, a
    // character was made, loaded, started or let go, or a timer or a posted action ran. The ticks are left out: what
    // they change (a walk's place, the time connected) is saved now and then.
    bool TakeChanges() { return std::exchange(hasChanges_, false); }

    Roster& roster;
    WebServer& web;
    World world{*this};
    Sessions sessions;
    RandomSource random{1};
    Luck luck = Luck::Fair;

private:
    void RunDueActions();

    const TableSet& tables_;
    const Clock& clock_;
    double startedAt_;
    double nextTickAt_ = 0;
    TimeSpan clockOffset_;
    bool hasChanges_ = false;
    std::map<std::pair<int, int>, Handler> routes_;
    std::multimap<double, std::function<void()>> timers_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::map<std::string, std::unique_ptr<Feature>> features_;
};

}  // namespace halcyra::sandbox
