// The record of one world object: a player, monster, NPC, summon or siege object, with its stats, buffs and body.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/checked.h"
#include "base/math.h"
#include "base/ordered_map.h"
#include "base/prefetch.h"
#include "data/records/character_status.h"
#include "data/records/game_types.h"
#include "engine/scene/ref.h"
#include "net/protocol/combat_codes.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/object_codes.h"
#include "ui/hud/damage_text_type.h"
#include "world/object_buff.h"

namespace halcyra {

class CharAnimator;
class NetworkObjectNPC;
class Node;
class ObjectData;
class PlayerData;
class ResObject;
struct GageInfo;
namespace TXGameTable {
struct XML_Skill;
}

// Where a buff comes from. The server's buffs have no source.
struct BuffSource {
    uint8_t flag = 0;
    Row<XML_Skill_Effect> effect;
    Shared<ObjectData> attacker;
    int skillID = 0;
    SKILL_EFFECT effectType = SE_END;
};

// Always made with MakeShared: its body's components hold on to it.
class ObjectData : public std::enable_shared_from_this<ObjectData> {
public:
    using BuffInfo = ObjectBuff;

    // Where the server, or whoever made the object, last placed it.
    struct sPosInfo {
        Vec3 pos{};
        Quat rot = kNoRotation;
        Vec3 scale{};

        // In the units of the wire: tenths along the ground, hundredths of height.
        void setPos(int x, int y, int z);
        // To the precision of the wire.
        void setPos(Vec3 position);
        // With `data`, the object's running glide also ends at that angle.
        void setAngle(int degrees, const ObjectData* data = nullptr);
        // One move of a remote object.
        void nextPos(const ObjectData& data, Vec3 position, float degrees, float speed, MOVE_FLAG flag);
    };

    struct sStateInfo {
        bool isDead = false;  // when the server created it
    };

    // One hit as it is shown.
    struct DamageInfo {
        int target = 0;
        Row<XML_Skill> skill;
        int damage = 0;
        int flag = 0;  // DAMAGE_FLAG bits
        int attacker = 0;
        int Absorb_HP = 0;
        int Absorb_MP = 0;
        int ReflectionDamage = 0;
        int count = 0;  // which of the skill's hits, from 1
        Weak<ObjectData> attackerData;
    };

    // --- Identity and kind ---

    // Whether this is the local player's object.
    bool IsLocalPlayer() const;
    // Asks the memory for the parts of the record that the frame's walks of all objects read first.
    void PrefetchWalked() const;
    // Looked up by `nPID` unless it has been set; empty for other objects than players.
    Shared<PlayerData> playerData() const;
    void SetPlayerData(const Shared<PlayerData>& player) { playerData_ = player; }
    int ownerID() const { return ownerID_; }
    // Also looks up `ownerObjData`.
    void SetOwnerID(int oid);

    // The ids and kinds in the record's first line, which the walks of all objects read first.
    int nOID = 0;  // positive when the server made the object
    int nPID = 0;  // 0 for all but players
    bool isNetworkObject = false;
    bool isNPC = false;
    bool isMonster = false;
    bool isBossMonster = false;
    bool isObject = false;  // a skill's or a map's object, which cannot be targeted
    uint8_t MonsterType = 0;
    CASTLE_OBJECT_INDEX castleObjectType = COI_NONE;
    bool isPlayerFriendMember = false;
    bool isPlayerPartyMember = false;
    int charID = 0;
    int npcindex = 0;
    std::string szName;
    Weak<ObjectData> ownerObjData;

    // --- State ---

    // The CGS flags that the client shows.
    uint64_t GState() const { return GState_; }
    void SetGState(uint64_t flags);
    bool HasState(uint64_t mask) const { return (GState_ & mask) != 0; }
    bool isDead() const { return HasState(CGSF_DEAD); }
    bool IsDeadOnServer() const { return (serverState & CGSF_DEAD) != 0; }

    uint64_t serverState = 0;  // as last received
    uint64_t waitState = 0;    // a death waits here for the killing hit to land
    int killMeID = 0;
    sStateInfo state;
    CharacterStatus status;
    bool isChangeDecExp = false;

    // --- Movement ---

    // Of the body, or the recorded one while there is none.
    Vec3 Position() const;
    // The factor on both base speeds.
    float moveSpeed() const { return static_cast<float>(status.move_speed()) * 0.0001f; }
    void AllStopMoving();

    sPosInfo orgPos;
    float walkSpeed = 1;
    float runSpeed = 1;
    bool canrot = true;

    // --- Hits ---

    // Plays the reaction, and shows the number when the local player has a part in the hit.
    void Damage(const DamageInfo& hit, bool isElement);
    // Floats a number or a caption of the client's own over the object.
    void ShowNumber(int value, DAMAGETEXTTYPE type) const;

    // A monster shows its health bar while it fights the local player, and for five seconds after the last hit.
    bool isPlayerVsMonsterBattle() const { return isInBattle_; }
    void SetPlayerVsMonsterBattle(bool isInBattle);
    float gageBarCoolTime() const { return gageBarCoolTime_; }
    void SetGageBarCoolTime(float seconds);

    bool useElementBullet() const { return useElementBullet_; }
    void SetUseElementBullet(bool use);

    std::vector<int> targetID;  // for the chain line effect
    std::vector<DamageInfo> targetList;
    bool isCheckHit = false;

    // --- Buffs ---

    // Adds the buff for `time` seconds, or refreshes it.
    void AddBuff(int index, float time, uint8_t level, const BuffSource& source = {});
    void RemoveBuff(int index);
    // The buffs' step of one frame; in single mode also their ticks, their ends and regeneration.
    void UpdateBuffTime();
    // Removes all but the buffs that the table keeps, and all that buffs have added to the stats.
    void ClearBuff();
    // Ask the server to cancel the buffs of a siege, and the guardian transformations.
    void ClearCatleBuff();
    void ClearTransform();

    bool isHaveBuff(int index) const { return buffs_.Contains(index); }
    bool CheckBuff(int index) const { return isHaveBuff(index); }
    Shared<BuffInfo> getBuffInfo(int index) const { return buffs_.Get(index); }
    Shared<BuffInfo> getQuestBoosterBuff() const;
    // In the order in which they came, without quest boosters.
    std::vector<Shared<BuffInfo>> getBuffList() const;

    // BUFF_STATE masks. Changing those of the local player locks or frees the controls.
    int buff_state() const { return buffState_; }
    void SetBuffState(int flags);
    bool HasBuffState(int mask) const { return (buffState_ & mask) != 0; }
    void AddBuffState(int mask) { SetBuffState(buffState_ | mask); }
    void RemoveBuffState(int mask) { SetBuffState(buffState_ & ~mask); }

    int runningSpecial_effect = 0;  // the index of the buff that has transformed the object
    bool isChangeBuff = true;       // cleared by the HUD when it has redrawn the buff icons

    // --- Body ---

    // Builds the root node with its mover, collider and controller...
    void MakeGameObject();
    // ...and starts loading the model under it.
    void MakeGameObject(const std::string& path, const std::string& effectOnAppearing = {});
    // Loads the model that is the object's own look.
    void MakeBody(const std::string& path);
    void MakeModel() { MakeModel(bodyFilePath, false); }
    // Replaces the model, at once or behind the controller's change effect.
    void MakeModel(const std::string& path, bool isEffect);
    void LoadingStart(const std::string& path);
    // Binds a model that is already under the root.
    void CompleteGameObject(Ref<Node> model);
    // What a game master's invisibility does beyond the body: to its collider, its weapon and its guardian.
    void ShowCompanions(bool show);

    void LevelUP(int level);
    void UIUpdateSTATUS();
    void ShowWeapon(bool isShow);

    std::string bodyFilePath;
    std::string summonEffect;
    uint8_t createFlag = 0;  // 1 when it has only just spawned
    int expUp = 0;
    bool isStartLoading = false;
    bool isLoadingComplete = false;
    // The body's template is not in the content, so it will never complete.
    bool isLoadingFailed() const;
    bool isChangeEffect = false;

    // What the frame's walks of every object read, the bars' and the bodies' updates among them, lies at the end
    // of the record, together with the state and the buffs that follow: spread over the record, each was a line of
    // its own for each object, and the walks of a large crowd find none of them in the caches.
    Ref<Node> gameObject;
    Ref<CharAnimator> animator;
    Ref<NetworkObjectNPC> networkObject;  // empty for the local player and for what the client made
    Ref<Node> gageBar;
    Shared<GageInfo> gageInfo;
    Ref<Node> objectPosUI;
    int objHeight = 0;

private:
    void AddMover();
    void DressPlayer(const Node& model);
    void StartBuff(const Shared<BuffInfo>& buff, const XML_Buff& row);
    void ApplyAttributes(BuffInfo& buff);
    void AttachBuffEffects(BuffInfo& buff);
    void TickBuff(BuffInfo& buff);
    void TakeDotDamage(int damage);
    void Regenerate();
    void BeginSpecialEffect(const BuffInfo& buff);
    void EndSpecialEffect(const BuffInfo& buff);

    // Next to the body's fields above.
    uint64_t GState_ = 0;
    int buffState_ = 0;
    bool isInBattle_ = false;
    float gageBarCoolTime_ = 0;
    float regenerationTimer_ = 0;
    mutable Weak<PlayerData> playerData_;
    OrderedMap<int, Shared<BuffInfo>> buffs_;
    bool useElementBullet_ = false;
    int ownerID_ = 0;
    Ref<ResObject> loader_;
};

inline void ObjectData::PrefetchWalked() const {
    Prefetch(&nOID);
    Prefetch(&isObject);
    Prefetch(&gameObject);
    Prefetch(&gageBar);
    Prefetch(&gageInfo);
}

}  // namespace halcyra
