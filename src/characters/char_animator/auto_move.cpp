// Walking by itself to an NPC, a collectible, a place, or the portal that leads toward another map.
#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/char_animator.h"
#include "characters/walking.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/nodes.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "modes/autoplay/map_router.h"
#include "modes/quests/quest_manager.h"
#include "world/loot/collect_item_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kTargetSnapDistance = 2;
// How far out from where a walk up to someone ends its last steps are planned again.
constexpr float kSettleDistance = 5;
constexpr int kFirstMap = 1;
// Where a walk to a collectible on a map that the portal table does not reach heads: the exits of the first town and
// of the field beyond it.
constexpr Vec3 kCollectWaypointFromFirstMap{80, 10.38f, 20};
constexpr Vec3 kCollectWaypoint{126.15f, 15.206f, 107.62f};

NavAreas WalkableArea(const NavMesh& mesh) {
    const NavAreas area = mesh.Area("Walkable");
    return area != 0 ? area : kWalkableArea;
}

int CurrentMap() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->nMapID() : 0;
}

// Respawn rows give tenths of a unit, and their second axis is the world's z.
Vec2 GroundPointOf(const TXGameTable::XML_Respawn_Npc& spawn) {
    const bool isRectangle = spawn.resp_type == "respt_rectangle";
    if (spawn.isarea != 0 && isRectangle) {
        return {FromTenths((spawn.left + spawn.right) / 2.0f), FromTenths((spawn.top + spawn.bottom) / 2.0f)};
    }
    if (isRectangle) return {FromTenths(float(spawn.left)), FromTenths(float(spawn.bottom))};
    return {FromTenths(float(spawn.circle_pos_x)), FromTenths(float(spawn.circle_pos_y))};
}

// A walk to someone ends a step short of the spot where he stands, and a wider body, such as a boss's, further short of
// it, or the walker would end inside that body.
float ArrivalDistanceTo(const TXGameTable::XML_Npc& npc) {
    return CharAnimator::moveInfo{}.arrivalDistance + 2 * FromTenths(static_cast<float>(npc.attack_volume));
}

// A walk that names the spawn row of the one whom it is for, as a quest's step does, walks up to him as one that names
// only him does; a row of a crowd, or of someone else, is a place.
bool IsOwnSpawn(int mapID, int npcID, int areaNum) {
    if (areaNum == 0) return true;
    const auto row = GetTable<TXGameTable::XML_Respawn_Table>()->FindByMap(mapID);
    if (!row) return false;
    const auto spawn = std::ranges::find_if(
        row->resp, [&](const TXGameTable::XML_Respawn_Npc& entry) { return entry.area_num == areaNum; });
    return spawn != row->resp.end() && spawn->npc == npcID && spawn->isarea == 0;
}

}  // namespace

bool CharAnimator::MoveNPC(int npcNum, int mapID, int areaNum) {
    StopMoveTarget();
    const auto npc = GetTable<TXGameTable::XML_Npc_Table>()->Find(npcNum);
    moveInfo info{.mapID = mapID != -1 ? mapID : (npc ? npc->map_id : 0), .charID = npcNum};
    const int currentMap = CurrentMap();
    if (currentMap != info.mapID) {
        if (!GetTeleportPos(info.mapID, info.pos)) return false;
        info.isFinish = false;
    } else if (!GetNpcPos(currentMap, npcNum, info.pos, areaNum)) {
        return false;
    } else if (npc && IsOwnSpawn(currentMap, npcNum, areaNum)) {
        info.arrivalDistance = ArrivalDistanceTo(*npc);
        info.bodyWidth = FromTenths(static_cast<float>(npc->attack_volume));
    }
    StartMoveToTarget(info);
    return true;
}

int CharAnimator::MoveItem(int itemID, int mapID) {
    StopMoveTarget();
    int slot = -1;
    moveInfo info{.mapID = mapID, .itemID = itemID};
    if (CurrentMap() != mapID) {
        // The exit that the portal table leads through; the fixed waypoints only where it knows no way.
        if (!GetTeleportPos(mapID, info.pos)) {
            info.pos = CurrentMap() == kFirstMap ? kCollectWaypointFromFirstMap : kCollectWaypoint;
        }
        info.isFinish = false;
    } else if (const Ref<CollectItemManager> collectibles = CollectItemManager::isInstance) {
        const auto found = collectibles->getItemPos(itemID);
        if (!found) return -1;
        info.pos = found->position;
        slot = found->index;
    }
    StartMoveToTarget(info);
    return slot;
}

void CharAnimator::MoveToPos(Vec3 targetPos, int mapID) {
    StopMoveTarget();
    moveInfo info{.mapID = mapID, .pos = targetPos};
    if (CurrentMap() != mapID) {
        // With no route the walk still starts, toward nothing, and ends at once without arriving.
        GetTeleportPos(mapID, info.pos);
        info.isFinish = false;
    }
    StartMoveToTarget(info);
}

void CharAnimator::StartMoveToTarget(moveInfo info) {
    StopMoveTarget();
    StartRoutine("MoveToTarget", MoveToTarget(info));
}

void CharAnimator::StopMoveTarget() {
    if (!runningAutoMove) return;
    StopRoutine("MoveToTarget");
    if (agent_) agent_->SetEnabled(false);
    runningAutoMove = false;
    const Ref<QuestManager> quests = QuestManager::isInstance;
    if (quests && runQuestTask && quests->runningPlayerTask == runQuestTask) quests->runningPlayerTask = nullptr;
}

bool CharAnimator::GetTeleportPos(int mapID, Vec3& pos) {
    MapRouter router;
    return router.GetTeleportPos(CurrentMap(), mapID, pos);
}

bool CharAnimator::GetNpcPos(int mapID, int npcID, Vec3& pos, int areaNum) const {
    pos = kZero;
    if (mapID != CurrentMap()) return false;
    const auto row = GetTable<TXGameTable::XML_Respawn_Table>()->FindByMap(mapID);
    if (!row) return true;
    const auto spawn = std::ranges::find_if(row->resp, [&](const TXGameTable::XML_Respawn_Npc& entry) {
        return areaNum != 0 ? entry.area_num == areaNum : entry.npc == npcID;
    });
    if (spawn == row->resp.end()) return true;

    const Vec2 ground = GroundPointOf(*spawn);
    pos = {ground.x, GetNode().Position().y, ground.y};
    if (const auto onMesh = Navigation::Mesh().Sample(pos, std::numeric_limits<float>::infinity())) pos = *onMesh;
    return true;
}

Routine CharAnimator::MoveToTarget(moveInfo info) {
    if (!objData) co_return;
    runningAutoMove = true;
    IsArriveAtTarget = false;
    const NavMesh& mesh = Navigation::Mesh();
    const NavAreas area = WalkableArea(mesh);
    Vec3 target = info.pos;
    if (const auto snapped = mesh.Sample(target, kTargetSnapDistance, area)) target = *snapped;

    Node& node = GetNode();
    NavPath path = mesh.FindPath(node.Position(), target, area);
    if (path.corners.size() < 2 || !path.Found()) {
        IsArriveAtTarget = info.isFinish;
        runningAutoMove = false;
        co_return;
    }
    if (info.bodyWidth) {
        path = ComingInFromTheSide(std::move(path), target, *info.bodyWidth, info.arrivalDistance, area);
    }
    NavAgent& agent = Agent();
    agent.areas = area;
    agent.SetEnabled(true);
    Face(path.corners[1] - path.corners[0]);
    agent.SetPath(std::move(path));
    agent.speed = RunSpeed();
    // The side that a walk up to someone comes in from is the side as the camera sees them at the end. When the walk
    // begins, the camera of a map just entered has not yet been placed behind the walker, and a camera that follows
    // him turns as he goes; so once he is near, the last steps are planned again by the camera as it is then.
    bool isSettled = !info.bodyWidth;

    while (target != kZero && CommonUtil::Distance2D(node.Position(), target) > info.arrivalDistance) {
        if (WalkIsBlocked()) {
            agent.SetEnabled(false);
            runningAutoMove = false;
            co_return;
        }
        Face(agent.NextPosition() - node.Position());
        node.SetPosition(agent.NextPosition());
        // Speed changes apply during the walk.
        agent.speed = RunSpeed();
        if (objData->IsDeadOnServer()) {
            agent.SetEnabled(false);
            runningAutoMove = false;
            co_return;
        }
        co_await NextFrame();
        if (!isSettled && CommonUtil::Distance2D(node.Position(), target) <= info.arrivalDistance + kSettleDistance) {
            isSettled = true;
            NavPath near = mesh.FindPath(node.Position(), target, area);
            if (near.Found() && near.corners.size() >= 2) {
                agent.SetPath(
                    ComingInFromTheSide(std::move(near), target, *info.bodyWidth, info.arrivalDistance, area));
            }
        }
    }
    agent.SetEnabled(false);
    IsArriveAtTarget = info.isFinish;
    runningAutoMove = false;
}

// Only a character under the obstacle debuff is stopped by walls in its way.
bool CharAnimator::WalkIsBlocked() const {
    return agent_ && IsObstructed(agent_->NextPosition());
}

}  // namespace halcyra
