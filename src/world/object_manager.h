// The registry of the world: every object by its object id, every player by its player id, and the rules between them.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "engine/scene/component.h"
#include "world/object_data.h"

namespace halcyra {

namespace TXGameTable {
struct XML_ClassData;
struct XML_String;
}  // namespace TXGameTable

// Empty while there is no registry or no character has been chosen.
Shared<PlayerData> LocalPlayer();
Shared<ObjectData> LocalObject();
// Whether the client, and not the server, resolves combat.
bool IsSinglePlay();

// The area that a skill covers, in world units: a circle or sector, or else a rectangle.
struct HitShape {
    bool isCircle = false;
    float radius = 0;
    float angle = 0;  // of the sector; 0 or 360 for the whole circle
    float width = 0;
    float height = 0;          // the rectangle's length
    float offset = 0;          // how far ahead its centre lies
    bool isTargetPos = false;  // measured from the owner's aim point, not from the owner
};

struct DamageRoll {
    static constexpr int kNoHit = 0;
    static constexpr int kHit = 1;
    static constexpr int kCritical = 2;

    int code = kNoHit;  // the intro tutorial's fixed hits have their damage here too
    int damage = 0;
};

class ObjectManager : public Component {
public:
    using Objects = std::vector<Shared<ObjectData>>;
    using Players = std::vector<Shared<PlayerData>>;

    static inline Ref<ObjectManager> instance;
    static void Describe(Type<ObjectManager>& type);

    // --- The local player ---

    Shared<ObjectData> playerObject() const;
    Ref<Node> playerGameObject() const;
    Ref<Node> GetCurrentPlayer() const { return playerGameObject(); }

    Shared<PlayerData> playerData;
    int playerUID = 0;
    int reconnectPlayerUID = 0;
    int tempTeleportIndex = 0;
    bool isInstancePlay = false;

    // Switches for developers.
    bool isSingleMode = false;
    bool invinMode = false;
    int hitCheckSkillIndex = 0;
    int hitCheckSkillLevel = 1;

    // --- Registry ---

    Shared<ObjectData> GetObject(int oid) const { return objects_.Get(oid); }
    Shared<PlayerData> GetPlayer(int pid) const;
    // The account's characters, by rising player id.
    Players GetAllMyPlayer() const;
    // Walk `Values()` when objects may come or go meanwhile.
    const OrderedMap<int, Shared<ObjectData>>& objectList() const { return objects_; }
    const std::map<int, Shared<PlayerData>>& pcObjectList() const { return players_; }
    // Walks objectList() in place, for walks that change no object: the records a few places ahead are asked of the
    // memory meanwhile, since those of a large crowd lie all over the heap and each would be waited for.
    template <class Visit>
    void ForEachObject(Visit&& visit) const {
        constexpr int kAhead = 4;
        auto ahead = objects_.begin();
        for (int i = 0; i < kAhead && ahead != objects_.end(); ++i, ++ahead) {
            if (ahead->second) ahead->second->PrefetchWalked();
        }
        for (const auto& [oid, object] : objects_) {
            if (ahead != objects_.end()) {
                if (ahead->second) ahead->second->PrefetchWalked();
                ++ahead;
            }
            visit(object);
        }
    }
    // The other players in the world, nearest first, as of this frame.
    const Players& otherList() const { return nearestPlayers_; }
    // Whether another record has taken the place of this one.
    bool CheckObjData(const Shared<ObjectData>& data) const;

    // Both replace what is registered under the id.
    void AddObject(int oid, const Shared<ObjectData>& data);
    void AddPlayer(int pid, const Shared<PlayerData>& data);
    void RemoveObject(int oid);
    void RemovePlayer(int pid);
    // All but the local player's.
    void RemoveObjectAll();
    // Also forgets which character is the local player.
    void RemovePlayerAll();
    // Hides an object now and removes it two seconds later, unless it is shown again before.
    void HideObject(int oid);
    void ShowObject(int oid);
    // A free id for an object of the client's own.
    int GetUID();

    // The oldest model of that path that a removed object left behind, if there is one.
    Ref<Node> TakePooledModel(const std::string& path);
    void ClearObjecrPool();

    // Players looked up outside the world.
    OrderedMap<int, Shared<PlayerData>> otherPlayerList;

    // --- Quest texts ---

    void SetStringData(const std::vector<TXGameTable::XML_String>& rows);
    // With the player's name and the line breaks filled in; "none" for an unknown index.
    std::string getText(int index) const;

    // --- Targets ---

    // The nearest object that `oid` may attack: anywhere around it, or ahead of it.
    Shared<ObjectData> GetNearObject(int oid, float sightRange) const;
    Shared<ObjectData> GetForwardNearObject(Vec3 forward, int oid, float sightRange) const;
    // The living opponents of `oid` at any distance...
    Objects GetObjects(int oid) const;
    // ...those of them that single mode can hit...
    Objects GetObjects_Enemy(int oid) const;
    // ...and its own side, with itself.
    Objects GetObjects_Our(int oid) const;
    static bool IsIntersectsObject(const ObjectData& owner, const ObjectData& target, const HitShape& shape);

    // --- Damage and stats of single mode ---

    DamageRoll GetDamage(const ObjectData& attacker, const ObjectData& target, int skillIndex, int skillLevel) const;
    // Of one tick; 0 for an effect that is not one over time.
    static int GetDotDamage(const ObjectData& attacker, const ObjectData& target, const XML_Skill_Effect& effect,
                            SKILL_EFFECT type);
    // The sum of the class's stats at the player's level, the worn items and the passive skills.
    static XML_ClassData getStatusPlayer(const PlayerData& player);
    static void ApplyItemSatus(int attribute, int value, XML_ClassData& status);
    static void ApplyStatusPlayer(PlayerData& player);
    static void ApplyStatusMonster(ObjectData& monster);

    // --- Objects of the client's own ---

    void CreateSummonNPC(const XML_Skill_Effect& effect, const Shared<ObjectData>& attacker);
    // A monster within five units of `position`; empty when the chosen point cannot be walked to.
    Shared<ObjectData> CreateDummyMonster(int oid, int charID, Vec3 position);
    // An unregistered copy with computed stats. It owns `object`, or a new one.
    static Shared<PlayerData> ClonPlayer(const PlayerData& source, Shared<ObjectData> object = {});
    static void CreateBuff(const XML_Skill_Effect& effect, ObjectData& attacker);

    // --- Loot ---

    // Shows an item dropping from a dead object and flying to its new owner.
    void CheckRewardItem(int deadOID, int itemIndex, int ownerOID);
    static void CreateItemDrop(INVEN_TAB_TYPE kind, int ownerOID, Vec3 position);
    static void CreateItemCoin(int ownerOID, Vec3 position);
    // Announces a looted item in the chat and on the HUD.
    void GetDropItem(int64_t itemUID);
    // Warns when the bag is full.
    void CheckInventory();

    // --- Rankings ---

    // Each is sent at most once a minute, and says whether it was.
    bool sendLevelRankList();
    bool sendPowerRankList();
    bool sendPvpRankList();
    bool sendInfinityList();
    void clearCooltime();
    // Best first.
    Players getPvPRank() const;

    OrderedMap<int, Shared<PlayerData>> pvpRankList;
    Players PowerRankingList;
    std::vector<Shared<LevelMember>> LevelRankingList;
    int MyLevelRanking = 0;
    int MyPowerRanking = 0;
    float levelRankSendCoolTime = 0;
    float powerRankSendCoolTime = 0;
    float pvpRankSendCoolTime = 0;
    float infinityRankSendCoolTime = 0;

    // --- System guides and level events ---

    static constexpr int kGuideAccepted = 0;
    static constexpr int kGuideCompleted = 1;  // and its reward not yet taken

    // Both accept a guide that has become due, and say whether they did.
    bool CheckSystemGuide(bool isCheckQuest);
    bool CheckSystemGuideQuest(int questIndex);
    void CheckSystemGuideOpen();
    // The first guide in that state, or 0.
    int GetSystemguideStep(int step) const;
    // Whether the player's level opens an event that the server has not reported yet.
    bool checkLevel() const;
    void RefreshLevelEvent();
    // 1 sums the active skills, 2 the passive ones.
    int GetPlayerTotalSkillLevel(int skillType) const;

    OrderedMap<int, int> SystemGuideList;  // guide index to state

    // --- Warnings and shows ---

    Shared<PlayerData> pkWarningPlayer() const { return pkWarningPlayer_; }
    // Lights the HUD's warning for ten seconds; an empty player ends it.
    void SetPkWarningPlayer(const Shared<PlayerData>& attacker);
    static void ShowEffectTarget(const ObjectData& target, std::string path);
    void RunNuclear();
    void RunGuildRaidResult(int raidIndex, int bossIndex);

private:
    struct GameObjectInfo {
        Ref<Node> obj;
        double t = 0;  // the real time at which it was pooled
    };

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void RecvLoadingDoneObjectData(int oid);

    int NextFreeId(int& counter) const;
    void ForgetAsTarget(const Shared<ObjectData>& data) const;
    void UnregisterPlayer(int pid);
    void PoolModel(ObjectData& data);

    void WatchSingleMode();
    void RunDelayedRemovals();
    void SortPlayersByDistance();
    void LimitDrawnPlayers() const;

    Routine RunSummonNPC(Row<XML_Skill_Effect> effect, Shared<ObjectData> attacker);
    Routine ShowNuclearWarning();
    Routine ShowGuildRaidResult(int raidIndex, int bossIndex);

    OrderedMap<int, Shared<ObjectData>> objects_;
    std::map<int, Shared<PlayerData>> players_;
    Players nearestPlayers_;
    OrderedMap<int, float> secondsToRemoval_;
    std::map<std::string, std::deque<GameObjectInfo>> gameObjectPool_;
    std::map<int, std::string> textData_;
    int monsterUID_ = -2000;
    int summonCount_ = -5000;
    Shared<PlayerData> pkWarningPlayer_;
    float warningSeconds_ = 0;
    RoutineHandle nuclearWarning_;
};

}  // namespace halcyra
