// Applies one hit's share of a skill's results to the world.
#include "app/halcyra_manager.h"
#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "characters/pk_rules.h"
#include "characters/skill_event_info.h"
#include "characters/skills/skill_rows.h"
#include "data/tables/buff_table.h"
#include "data/util/message_names.h"
#include "engine/scene/game_time.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/dungeons/single_game_manager.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/chain_effect_play.h"
#include "presentation/effects/effect_pool.h"
#include "ui/screens/social/ui_pk_warning.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kChainSkill = 1066;
constexpr const char* kChainEffect = "Assets/Design/Fx/Prefabs/Mage_Eff/Mage_chain_eff.prefab";

Shared<ObjectData> Find(int oid) {
    return ObjectManager::instance->GetObject(oid);
}

// Compares player ids, so any object that carries the local player's id counts.
bool IsLocal(const ObjectData& object) {
    const Shared<PlayerData> local = LocalPlayer();
    return local && object.nPID == local->nPID;
}

// At 90 of 100, an amount of 30 gives 100, not 120.
void Restore(int& value, int amount, int maximum) {
    value = std::min(value + amount, maximum);
}

void ShowChain(const std::vector<int>& targets) {
    const Ref<Node> effect = EffectPool::instance->LoadEffect(kChainEffect);
    const auto chain = effect ? effect->Get<ChainEffectPlay>() : nullptr;
    if (!chain) return;
    // The effect comes from a pool and may have played before, so its lifetime starts afresh
    // before it is shown.
    if (const auto lifetime = effect->Get<AutoDestroy>()) lifetime->Reset();
    effect->SetActive(true);
    for (const int oid : targets) {
        const Shared<ObjectData> target = Find(oid);
        // A target that has left the world, or has no animator or socket, is passed over, and the
        // chain links the others.
        if (const Ref<Node> socket = target && target->animator ? target->animator->HitTr() : nullptr) {
            chain->AddTarget(socket);
        }
    }
}

// --- Deaths ---

void DieInSingleMode(ObjectData& object) {
    // The messages go out only on the change from alive to dead, so later hits on the same body do
    // not repeat them.
    if (!object.isDead()) {
        if (IsLocal(object)) {
            CommonUtil::SendMSG(Messages::OnRecvPlayerDead);
        } else if (const Ref<DungeonBase> dungeon = DungeonBase::instance) {
            dungeon->OnRecvMonsterDead(object.nOID);
            // The call before may leave the reference empty, hence the second test.
            if (dungeon) dungeon->OnRecvMonsterDead();
        }
    }
    // Only the death bit is added and the rest of the state stays. Any waiting death is cleared so
    // that it is not taken up a second time.
    object.SetGState(object.GState() | CGSF_DEAD);
    object.waitState &= ~CGSF_DEAD;
}

// Shows the death that the server has reported, if one is waiting.
bool TakeWaitingDeath(ObjectData& object) {
    // Returns true once per reported death: afterwards the object is dead and the waiting bit is
    // cleared.
    if (!(object.waitState & CGSF_DEAD) || object.isDead()) return false;
    if (object.IsLocalPlayer()) {
        LocalPlayer()->rageCurrent = 0;
        if (UIGameMenu::instance) UIGameMenu::instance->openRevival();
    } else if (object.isMonster) {
        object.SetPlayerVsMonsterBattle(false);
    }
    // The whole waiting state replaces the present one, not just its death bit.
    object.SetGState(object.waitState);
    object.waitState &= ~CGSF_DEAD;
    return true;
}

// --- What a hit sets off ---

void RollProc(int chance, int level, int buffIndex, ObjectData& receiver) {
    // A chance of 0 never passes, since no roll is below 0; a chance equal to kFullRate or more
    // passes for every roll under it.
    if (Random().Int(0, kFullRate) >= chance) return;
    const auto buff = GetTable<XML_Buff_Table>()->Find(buffIndex);
    // An unknown buff, or a level without a row, gives nothing, even after a successful roll.
    if (const auto row = buff ? FindRow(buff->Levels(), &XML_Buff_level_Info::level, level) : nullptr) {
        receiver.AddBuff(buffIndex, static_cast<float>(row->buff_time), static_cast<uint8_t>(level));
    }
}

void RollProcs(ObjectData& attacker, ObjectData& target) {
    // The ids count up from the first, from 200002 for kHaste to 200007 for kEvasion, so inserting
    // or moving a name changes the ids after it.
    enum Buff { kHaste = 200002, kSunder, kHinder, kInvincible, kArmour, kEvasion };
    constexpr float kLowHealth = 0.3f;
    const CharacterStatus& own = attacker.status;
    RollProc(own.self_attack_speed_buff_prob_by_attack, own.self_attack_speed_buff_level_by_attack, kHaste, attacker);
    RollProc(own.target_ac_per_buff_prob_by_attack, own.target_ac_per_buff_level_by_attack, kSunder, target);
    RollProc(own.target_attack_speed_buff_prob_by_attack, own.target_attack_speed_buff_level_by_attack, kHinder,
             target);

    const CharacterStatus& other = target.status;
    // The attacker's procs are rolled even when the blow has killed; those of the target need
    // health left.
    if (other.cur_hp <= 0) return;
    RollProc(other.self_invincibility_buff_prob_by_damage, other.self_invincibility_buff_level_by_damage, kInvincible,
             target);
    RollProc(other.self_ac_per_buff_prob_by_damage, other.self_ac_per_buff_level_by_damage, kArmour, target);
    // With a maximum of 1000, the roll is made at 299 but not at 300.
    if (static_cast<float>(other.cur_hp) < static_cast<float>(other.max_hp()) * kLowHealth) {
        RollProc(other.self_dodge_buff_prob_by_damage_and_hp30, other.self_dodge_buff_level_by_damage_and_hp30,
                 kEvasion, target);
    }
}

void Enrage(PlayerData& player) {
    if (!HalcyraManager::instance) return;
    const auto& rageByClass = HalcyraManager::instance->gameData.class_HitRageList;
    // A class without an entry gains no rage.
    if (const auto rage = rageByClass.find(player.charType.byClass); rage != rageByClass.end()) {
        player.rageCurrent += rage->second;
    }
}

void NoteAttackOnLocalPlayer(const Shared<ObjectData>& attacker) {
    if (UIPkWarning::instance) UIPkWarning::instance->AddEnemyPlayer(attacker->nOID, false);
    const Ref<CharAnimator> controller = LocalObject()->animator;
    // The first attacker is kept: a second does not displace him while counterTargetData() still
    // returns him. That call also forgets one who may no longer be struck, which frees the place.
    if (controller && LocalPlayer()->CounterAttack == 1 && controller->isActiveAuto() &&
        !controller->counterTargetData()) {
        controller->SetCounterTargetData(attacker);
    }
}

// One hit of one kind of effect.
struct Hit {
    // ApplyDamage fills these eight fields by position, so their order must match its lists. The
    // attacker is then looked up from attackerOID, which has to be declared before it.
    int skillID;
    Row<XML_Skill> skill;
    int attackerOID;
    SKILL_EFFECT type;
    int count;
    int totalCount;
    bool isSingle;
    // The results have waited in the buffer of single mode.
    bool isListed;
    // Empty once it has left the world.
    Shared<ObjectData> attacker = Find(attackerOID);

    void Begin(const std::vector<int>& targets) const;
    void Apply(ObjectData& target, const SkillEffectInfo& result) const;

private:
    // Counts run down, so of 3 hits the first has count 2 and the last 0. A single hit is both.
    bool IsFirst() const { return count == totalCount - 1; }
    // SE_HP goes through the damage path only for listed results; otherwise Apply does nothing
    // with it.
    bool DealsDamage() const { return type == SE_DAMAGE || type == SE_DAMAGE_LINK || (type == SE_HP && isListed); }
    // Invincibility holds back only what the client has worked out itself; results from the server
    // land regardless.
    bool Spares(const ObjectData& object) const {
        return isSingle && ObjectManager::instance->invinMode && IsLocal(object);
    }
    // A total of 100 over 3 hits gives 33 each, and Portion makes the last 34, so the sum comes
    // out exact. totalCount must not be 0.
    int Share(int total) const { return total / totalCount; }
    // The last hit also carries what the division has left over.
    int Portion(int total) const { return Share(total) + (count == 0 ? total % totalCount : 0); }

    void Damage(ObjectData& target, SkillEffectInfo result) const;
    void Account(ObjectData& target, SkillEffectInfo& result) const;
    void Reflect(SkillEffectInfo& result) const;
    void Absorb(const SkillEffectInfo& result, bool catchesUp) const;
    bool Kills(ObjectData& target) const;
    void ReportKill(const ObjectData& target) const;
    void Show(ObjectData& target, const SkillEffectInfo& result) const;
    void NotePlayerKilling(const ObjectData& target) const;
    void RollStun(ObjectData& target, const SkillEffectInfo& result) const;
    void GiveBuff(ObjectData& target, const SkillEffectInfo& result, SKILL_EFFECT tick) const;
};

// Called once for each kind of effect, before its targets are gone through, so one chain links
// them all. Later hits draw no new one.
void Hit::Begin(const std::vector<int>& targets) const {
    if (DealsDamage() && IsFirst() && skill && skill->index == kChainSkill) ShowChain(targets);
}

void Hit::Apply(ObjectData& target, const SkillEffectInfo& result) const {
    if (DealsDamage()) return Damage(target, result);
    // Effects other than damage are not divided over the hits. They take effect whole on the first
    // one and would otherwise be repeated with each hit.
    if (!IsFirst()) return;
    // SE_END marks a buff without periodic damage; the two damage-over-time kinds below pass their
    // own type instead.
    if (type == SE_BUFF || type == SE_DEBUFF || type == SE_BUFF_CURHP) GiveBuff(target, result, SE_END);
    // What follows is rolled by the client, so it applies only to results that the client has
    // worked out.
    if (!isSingle) return;
    if (type == SE_STUN) RollStun(target, result);
    if (type == SE_DOT_BY_TARGET_HP_PER || type == SE_DOT_BY_MY_DAMAGE_PER) GiveBuff(target, result, type);
}

// The result is taken by value because Account may set amounts in it to 0, and Show must see those
// changes while the buffered result stays as it was for the next hits.
void Hit::Damage(ObjectData& target, SkillEffectInfo result) const {
    // The character tool only shows its hits.
    if (!ObjectManager::instance->isSingleMode) Account(target, result);
    // Health is brought up to 0 before Kills looks at it, so an overlarge blow leaves no negative
    // value.
    target.status.cur_hp = std::max(target.status.cur_hp, 0);
    target.status.cur_mp = std::max(target.status.cur_mp, 0);

    if (Kills(target)) {
        target.status.cur_hp = 0;
        // Shown here because the target counts as dead from now on, and the later call for living
        // targets is skipped.
        Show(target, result);
        if (count != 0 && attacker) Absorb(result, true);
    }
    if (isSingle && isListed && attacker) RollProcs(*attacker, target);
    // The local player gains rage from each hit on him that the client has worked out, even one
    // whose damage was set to 0.
    if (isSingle && target.IsLocalPlayer()) Enrage(*LocalPlayer());
    if (!target.isDead()) Show(target, result);

    // Whoever struck may have left the world since the cast. The damage has landed all the same,
    // and only what needs the attacker is left out.
    if (!attacker) return;
    NotePlayerKilling(target);
    if (IsFirst() && skill && target.animator) target.animator->HitSpecialSkill(skill->special_type, attacker);
}

void Hit::Account(ObjectData& target, SkillEffectInfo& result) const {
    if (Spares(target)) result.damage = 0;
    // A blow breaks the curse.
    if (isSingle && IsLocal(target) && target.HasBuffState(BSF_TRANSFORMDEBUFF)) {
        if (const auto buffs = target.getBuffList(); !buffs.empty()) target.RemoveBuff(buffs.front()->buff_index);
    }

    CharacterStatus& status = target.status;
    status.cur_hp -= Portion(result.damage);
    // Online, the division into hits must not take health below real_hp: from 500, a share of 200
    // with real_hp at 350 leaves 350, not 300.
    if (!isSingle) status.cur_hp = std::max(status.cur_hp, status.real_hp);

    if (!attacker) return;
    if (result.ReflectionDamage >= 1) Reflect(result);
    Absorb(result, false);
}

void Hit::Reflect(SkillEffectInfo& result) const {
    if (Spares(*attacker) || (isSingle && !isListed && attacker->isObject)) {
        // Set to 0 and not merely skipped, so that Show does not display a reflection that had no
        // effect.
        result.ReflectionDamage = 0;
        return;
    }
    attacker->status.cur_hp -= Share(result.ReflectionDamage);
    // Online, the attacker dies from a reflection only if the server has reported his death.
    // Otherwise his health running out is enough.
    if (!isSingle) {
        TakeWaitingDeath(*attacker);
    } else if (attacker->status.cur_hp <= 0) {
        DieInSingleMode(*attacker);
    }
}

// After an early kill the attacker catches up on what the remaining hits would have given.
void Hit::Absorb(const SkillEffectInfo& result, bool catchesUp) const {
    const auto amount = [&](int total) {
        return catchesUp ? Share(total) * (count + 1) + total % totalCount : Portion(total);
    };
    CharacterStatus& status = attacker->status;
    if (result.Absorb_HP >= 1) Restore(status.cur_hp, amount(result.Absorb_HP), status.max_hp());
    if (result.Absorb_MP >= 1) Restore(status.cur_mp, amount(result.Absorb_MP), status.max_mp());
}

bool Hit::Kills(ObjectData& target) const {
    // Online, health at 0 is not a death in itself; the target falls once a death reported by the
    // server is waiting.
    if (!isSingle) return TakeWaitingDeath(target);
    if (target.status.cur_hp > 0) return false;
    // Must come before DieInSingleMode, which marks the target dead. In the other order no kill
    // would be reported, and without the test each further hit on the body would drop coins again.
    if (!target.isDead()) ReportKill(target);
    DieInSingleMode(target);
    if (skill && target.animator) target.animator->finishSkill = skill->index;
    return true;
}

// Without a server, the client drops the coins and tells the scene's waves.
void Hit::ReportKill(const ObjectData& target) const {
    // The scene object is needed for the waves. Coins fall only for the local player's own kills,
    // but the waves are told of any.
    if (!target.gameObject) return;
    if (attacker && IsLocal(*attacker)) ObjectManager::instance->CreateItemCoin(attackerOID, target.Position());
    if (SingleGameManager::instance) SingleGameManager::instance->SingleModeDeadObject(target.gameObject);
}

void Hit::Show(ObjectData& target, const SkillEffectInfo& result) const {
    // The count is turned round for display: of 3 hits, the one with count 2 is shown as 1 and the
    // last as 3.
    const ObjectData::DamageInfo shown{
        .target = target.nOID,
        .skill = skill,
        .damage = Share(result.damage),
        .flag = result.damageFlag,
        .attacker = attackerOID,
        .Absorb_HP = Share(result.Absorb_HP),
        .Absorb_MP = Share(result.Absorb_MP),
        .ReflectionDamage = Share(result.ReflectionDamage),
        .count = totalCount - count,
        .attackerData = attacker,
    };
    target.Damage(shown, false);
}

// Needs an attacker, which Damage has checked. One side of it notes people who strike the local
// player, the other people whom he strikes.
void Hit::NotePlayerKilling(const ObjectData& target) const {
    const Shared<ObjectData> local = LocalObject();
    if (!local) return;
    if (IsRealPlayer(*attacker) && target.IsLocalPlayer() && !(isListed && isSingle)) NoteAttackOnLocalPlayer(attacker);

    // What the local player owns, such as an object whose ownerID is his, strikes on his account.
    const bool isOurs = IsLocal(*attacker) || attacker->ownerID() == local->nOID;
    if (isOurs && IsRealPlayer(target) && !(isListed && IsLocal(target)) && UIPkWarning::instance) {
        UIPkWarning::instance->AddAttackPlayerList(target.nOID);
    }
}

void Hit::RollStun(ObjectData& target, const SkillEffectInfo& result) const {
    constexpr int kPercent = kFullRate / 100;
    if (target.isDead() || Spares(target) || !target.animator) return;
    const auto row = NpcRowOf(target);
    // The probability is in percent and is scaled to kFullRate: 30 becomes 30 hundredths of it,
    // less the target's stun_resist. A target without an NPC row has no resistance.
    if (Random().Int(0, kFullRate) > result.stunProb * kPercent - (row ? row->stun_resist : 0)) return;

    const auto milliseconds = static_cast<float>(result.stunTime);
    target.animator->Stun(milliseconds);
    // The animator and the monster's AI are stunned separately and for the same time, so the
    // monster does not go on acting while it is held.
    if (const auto brain = target.animator->Get<MonsterAI>()) brain->Stun(milliseconds);
}

// The server has made its own roll.
void Hit::GiveBuff(ObjectData& target, const SkillEffectInfo& result, SKILL_EFFECT tick) const {
    BuffSource source{.flag = result.buff_flag, .effect = result.skEffct, .effectType = tick};
    if (isSingle) {
        // At the default of 100 the buff lands without fail, since no roll is higher.
        if (result.buff_prob < Random().Float(0, 100)) return;
        source.attacker = attacker;
        source.skillID = skillID;
    }
    target.AddBuff(result.buff_index, static_cast<float>(result.buff_time), result.buff_level, source);
}

}  // namespace

void SkillEventInfo::ApplyDamage(int skillID, int casterOID, SKILL_EFFECT type, const SkillResults& results, int count,
                                 int totalCount, Row<XML_Skill> skill, bool isSingle) {
    if (!ObjectManager::instance) return;
    // The row may be passed in or is found by its id, and may still be null, which is why Hit
    // tests it before use. One Hit serves all targets, so the attacker is looked up once.
    const Hit hit{skillID, skill ? skill : FindSkill(skillID), casterOID, type, count, totalCount, isSingle, false};
    hit.Begin(results.Keys());
    for (const auto& [oid, result] : results) {
        // A target that has left the world since the results came in is skipped, and the others
        // still get theirs.
        if (const Shared<ObjectData> target = Find(oid)) hit.Apply(*target, result);
    }
}

void SkillEventInfo::ApplyDamage(int skillID, int casterOID, SKILL_EFFECT type, const SkillResultLists& results,
                                 int count, int totalCount, Row<XML_Skill> skill, bool isSingle) {
    if (!ObjectManager::instance) return;
    const Hit hit{skillID, skill ? skill : FindSkill(skillID), casterOID, type, count, totalCount, isSingle, true};
    hit.Begin(results.Keys());
    for (const auto& [oid, list] : results) {
        const Shared<ObjectData> target = Find(oid);
        if (!target) continue;
        // A target can have several results of one kind. They land in the order of the list, so an
        // earlier one may kill before a later one is applied.
        for (const SkillEffectInfo& result : list) hit.Apply(*target, result);
    }
}

}  // namespace halcyra
