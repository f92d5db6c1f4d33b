// Passes on the moves that clients report, and walks everyone who has a goal.
#include "sandbox/feature.h"

namespace halcyra::sandbox {
namespace {

class Movement final : public Feature {
public:
    explicit Movement(GameServer& gameServer) : Feature(gameServer) { On(C2G_PCMOVE, &Movement::Report); }

    void OnTick() override {
        for (Actor* actor : world.Actors()) {
            if (actor->IsDead()) actor->goal.reset();
            if (actor->goal && server.Seconds() >= actor->stunnedUntil) Step(*actor);
        }
        for (Player* player : world.Players()) Remember(*player);
    }

    void OnSave() override {
        for (Player* player : world.Players()) Remember(*player);
    }

    void OnLeave(Player& player) override { Remember(player); }

private:
    void Report(Player& player, PacketReader& request) {
        const int flag = request.ReadShort();
        const Vec3 position = request.ReadPosition();
        const float facing = request.ReadFacing();
        // A report that crossed a teleport on the wire is about the old map.
        if (!player.isPresent) return;
        player.facing = facing;
        world.Move(player, position, flag);
    }

    // There is no navigation mesh here: the way is a straight line, and clients find a path along it.
    void Step(Actor& actor) {
        const int baseSpeed = actor.stats[actor.gait == MF_WALK ? A_MOVE_SPEED_BASE_WALK : A_MOVE_SPEED_BASE_RUN];
        const float speed = static_cast<float>(Share(baseSpeed, actor.stats[A_MOVE_SPEED])) / kWireGroundScale;
        const float stride = speed * static_cast<float>(GameServer::kTickSeconds);
        const Vec3 goal = *actor.goal;
        const float distance = actor.DistanceTo(goal);
        actor.TurnTo(goal);
        if (distance > stride) return world.Move(actor, glm::mix(actor.position, goal, stride / distance), actor.gait);
        actor.goal.reset();
        // Another player keeps running on the spot until a stop arrives.
        world.Move(actor, goal, actor.AsPlayer() ? MF_LAST : actor.gait);
    }

    // An instance is gone by the next visit, so the place before it is what counts.
    void Remember(Player& player) const {
        if (server.IsInstance(player.zone)) return;
        player.character.map = player.zone.map;
        player.character.position = player.position;
        player.character.facing = player.facing;
    }
};

const Registration<Movement> kMovement;

}  // namespace
}  // namespace halcyra::sandbox
