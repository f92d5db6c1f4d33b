/*
 * Keeps the buffs on an object: AddBuff creates or refreshes a record, UpdateBuffTime counts it
 * down and RemoveBuff takes back what it gave. In single play this code also applies attributes,
 * deals damage over time, ends expired buffs and regenerates; online it counts time and shows
 * effects, while the server decides the rest. Each record's timesApplied links applying to
 * removing, so that exactly as much is subtracted as was added. Effects hang on the body's sockets
 * and are attached again when a new body is bound.
 */
#include <algorithm>

#include "base/text.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "modes/dungeons/dungeon_base.h"
#include "net/network_send.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/char_events.h"
#include "presentation/effects/effect_pool.h"
#include "ui/hud/panels/ui_my_char_status.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_message_box_ingame.h"
#include "world/asset_path.h"
#include "world/object_data.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kRegenerationSeconds = 5;
// AddBuff applies attributes at once unless refresh_type is 1, and UpdateBuffTime ticks unless it
// is 0, so another value would get both.
constexpr int kAppliedOnce = 0;
constexpr int kAppliedEachTick = 1;
// Two exceptions to the rule that a passive skill strengthens exactly the buffs that it names.
constexpr int kBuffWithoutPassives = 209;
constexpr int kSkillWithAllPassives = 211;
constexpr size_t kLocalAttributes = 3;

// The player behind an attack: a summon's or a guardian's is its owner.
Shared<PlayerData> CasterOf(const BuffSource& source) {
    // An owner takes precedence even if it has no player data; the result is then empty and the
    // attack does not count as a player's.
    if (!source.attacker) return {};
    return source.attacker->ownerObjData ? source.attacker->ownerObjData->playerData() : source.attacker->playerData();
}

// The skill whose passive skills count: for a summon's skill, the one that summoned it.
int ParentSkillOf(int skillID) {
    const auto skill = GetTable<XML_Skill_Table>()->Find(skillID);
    // Goes up one step only, and a skill that has no row stands for itself.
    return skill && skill->summon_skill_index != 0 ? skill->summon_skill_index : skillID;
}

// What the caster's passive skills grant to the skill that gave the buff.
std::vector<Row<XML_Passive>> PassivesBehind(const BuffSource& source) {
    std::vector<Row<XML_Passive>> passives;
    const Shared<PlayerData> caster = CasterOf(source);
    if (!caster) return passives;

    const int parent = ParentSkillOf(source.skillID);
    for (const auto& [index, level] : caster->PassiveSkillList) {
        const auto skill = GetTable<XML_Skill_Table>()->Find(index);
        if (!skill || skill->parent_skill_index != parent) continue;
        for (const XML_Passive& passive : CommonUtil::PassivesOf(index, level)) passives.push_back(&passive);
    }
    return passives;
}

void AddAttribute(ObjectBuff& buff, const std::string& key, int value) {
    // Values under the same key add up: 10 from the effect and 5 from a passive skill are stored
    // as 15. Empty table slots are skipped.
    if (!key.empty()) buff.attrList[key] += value;
}

void AddPassiveAttributes(ObjectBuff& buff, const BuffSource& source) {
    if (buff.buff_index == kBuffWithoutPassives) return;
    const bool takesAll = ParentSkillOf(source.skillID) == kSkillWithAllPassives;
    for (const auto& passive : PassivesBehind(source)) {
        // attr_type, buffindex and value are parallel lists, so one passive row can strengthen
        // several buffs, each by its own entry.
        for (size_t i = 0; i < passive->attr_type.size(); ++i) {
            if (takesAll || passive->buffindex[i] == buff.buff_index) {
                AddAttribute(buff, passive->attr_type[i], passive->value[i]);
            }
        }
    }
}

void CollectAttributes(ObjectBuff& buff, const XML_Buff& row, const BuffSource& source) {
    const bool byPlayer = static_cast<bool>(CasterOf(source));
    // Online, a buff that no player cast gets no attributes here.
    if (!byPlayer && !IsSinglePlay()) return;

    // The skill effect that came with the source wins over the buff's own level data, which is
    // used just for local buffs that no player cast. A level without data adds nothing.
    if (const auto effect = source.effect) {
        for (size_t i = 0; i < effect->buff_attr_type.size(); ++i) {
            AddAttribute(buff, effect->buff_attr_type[i], effect->buff_attr_value[i]);
        }
    } else if (!byPlayer && row.buff_by_type == E_BUFF_TYPE::bbt_local) {
        const auto level = row.getLevelInfo(buff.buff_level);
        for (size_t i = 0; level && i < kLocalAttributes; ++i) AddAttribute(buff, level->attr[i], level->value[i]);
    }
    if (byPlayer) AddPassiveAttributes(buff, source);
}

void TellLocalPlayer(const XML_Buff& row) {
    if (Contains(row.property, "pt_debuff") && row.buff_by_type == E_BUFF_TYPE::bbt_skill) {
        const auto skill = GetTable<XML_Skill_Table>()->Find(row.buff_by_index);
        if (skill && !skill->skill_desc.empty()) {
            ChatManager::instance->WarnningSystemMsg("[FF2424][System] " + skill->skill_desc + "[-]", false, false);
        }
    }
    if (!row.special_msg.empty() && UIGame::instance) {
        UIMessageBox_ingame::Open(row.special_msg, UIGame::instance->raidMsgRoot);
    }
}

void PlayOpeningEffects(CharAnimator& controller, const XML_Buff& row) {
    constexpr uint8_t kAtRoot = 0;
    constexpr uint8_t kAtTop = 2;
    if (NamesAsset(row.start_effect_prefab)) controller.MakeEffect(row.start_effect_prefab, kAtRoot);
    if (NamesAsset(row.start_effect_prefab2)) controller.MakeEffect(row.start_effect_prefab2, kAtTop);
}

Ref<Node> SocketFor(const ObjectData& object, size_t slot) {
    Ref<Node> socket;
    if (object.animator && slot == ObjectBuff::kOnTop) socket = object.animator->TopSocket();
    if (object.animator && slot == ObjectBuff::kOnCenter) socket = object.animator->CenterSocket();
    if (object.animator && slot == ObjectBuff::kOnWings) socket = object.animator->WingSocket();
    // The root slot and sockets that the model lacks both fall back to the object's root node.
    return socket ? socket : object.gameObject;
}

void RefreshStatusPage() {
    if (UIMyCharStatus::instance) UIMyCharStatus::instance->RefreshStatus();
}

void CountDown(ObjectBuff& buff) {
    // A buff whose time is already used up is left alone, so online it waits at or below 0 until
    // it is removed.
    if (buff.buff_time <= 0) return;
    buff.curtime += Time::Delta();
    // Time comes off in steps of at least a second, overshoot included: with frames of 0.4 s, a
    // buff_time of 5 stays at 5 for two frames and falls to 3.8 on the third. playTime runs
    // separately and is reset by the ticks.
    if (buff.curtime >= 1) buff.buff_time -= std::exchange(buff.curtime, 0.0f);
    buff.playTime += Time::Delta();
}

// The damage numbers of ticks and regeneration always take the look of the player's own.
void ShowAsPlayers(int oid, int value, DAMAGETEXTTYPE type) {
    if (UIGame::instance) UIGame::instance->AddText(oid, value, type, true);
}

}  // namespace

void ObjectData::AddBuff(int index, float time, uint8_t level, const BuffSource& source) {
    const auto row = GetTable<XML_Buff_Table>()->Find(index);
    if (!row) return;

    // Adding a buff that is already there refreshes the same record. Its level, flag, time and
    // damage are renewed, but its attributes are neither collected nor applied a second time, so
    // they do not stack.
    const bool isNew = !isHaveBuff(index);
    const Shared<BuffInfo> buff = isNew ? MakeShared<BuffInfo>(*row, level) : getBuffInfo(index);
    buff->buff_level = level;
    buff->buff_flag = source.flag;
    buff->buff_time = time;
    // Every passive row behind the skill extends the time, whichever buff it names: 10 s with rows
    // of 3 and 2 gives 15. The time was just overwritten, so repeated casts do not pile up.
    for (const auto& passive : PassivesBehind(source)) buff->buff_time += static_cast<float>(passive->buff_time);
    if (source.effectType == SE_DOT_BY_TARGET_HP_PER || source.effectType == SE_DOT_BY_MY_DAMAGE_PER) {
        const bool isKnown = source.attacker && source.effect;
        // The damage per tick is worked out here and stays fixed until the buff is added again. It
        // is 0 when the attacker or the effect is not known.
        buff->buffDamage =
            isKnown ? ObjectManager::GetDotDamage(*source.attacker, *this, *source.effect, source.effectType) : 0;
    }

    if (isNew) {
        buff->buff_Info = source.effect;
        CollectAttributes(*buff, *row, source);
        // Level, time and attributes have to be filled in by now, because the effects take their
        // lifetime from buff_time.
        StartBuff(buff, *row);
    } else if (HasBuffState(BSF_CLOAKING) && playerData() && animator) {
        animator->StartCloaking();
    }
    if (gameObject && animator) PlayOpeningEffects(*animator, *row);

    if (isNew && IsSinglePlay() && buff->refresh_type != kAppliedEachTick) {
        ApplyAttributes(*buff);
        RefreshStatusPage();
    }
}

void ObjectData::StartBuff(const Shared<BuffInfo>& buff, const XML_Buff& row) {
    AttachBuffEffects(*buff);
    if (buff->buff_direction == E_BUFF_DIRECTION_TYPE::bd_color_red && animator) {
        animator->RunChangeColor_Red();
        // Remembered so that RemoveBuff stops the tint only for a buff that started it.
        buff->isTinting = true;
    }
    buffs_.Set(buff->buff_index, buff);
    isChangeBuff = true;
    if (IsLocalPlayer()) TellLocalPlayer(row);
    BeginSpecialEffect(*buff);
}

void ObjectData::ApplyAttributes(BuffInfo& buff) {
    for (const auto& [key, value] : buff.attrList) CommonUtil::AddAttribute(*this, key, value);
    // A buff of +10 that ticked three times has added 30; this count lets RemoveBuff take back 10
    // * 3.
    ++buff.timesApplied;
}

// An object without a body gets its effects when the body is bound.
void ObjectData::AttachBuffEffects(BuffInfo& buff) {
    // Called for a new buff and again for each new body. A node that already exists is not loaded
    // twice, just placed under the current socket with its lifetime set from the time left.
    if (!gameObject) return;
    for (size_t slot = 0; slot < buff.effects.size(); ++slot) {
        BuffInfo::Effect& effect = buff.effects[slot];
        if (!effect.node && NamesAsset(effect.path)) {
            const Ref<CharEvents> events = animator ? animator->charEvent() : nullptr;
            auto* tracked = events ? &events->adEffectList : nullptr;
            effect.node = EffectPool::instance->LoadEffect(effect.path + ".prefab", tracked, nOID);
        }
        if (!effect.node) continue;

        CommonUtil::PlaceUnder(effect.node, SocketFor(*this, slot));
        effect.lifetime = effect.node->Get<AutoDestroy>();
        if (!effect.lifetime) continue;
        if (slot == BuffInfo::kOnWings) {
            effect.lifetime->immediateDestroyTime = buff.buff_time;
        } else {
            effect.lifetime->destroyDelayTime = buff.buff_time;
        }
    }
}

void ObjectData::RemoveBuff(int index) {
    // This Shared keeps the record alive after it leaves buffs_, as EndSpecialEffect still needs
    // it. Removing an index that is not there does nothing.
    const Shared<BuffInfo> buff = getBuffInfo(index);
    if (!buff) return;

    if (buff->buff_Info && buff->timesApplied > 0) {
        for (const auto& [key, value] : buff->attrList)
            CommonUtil::RemoveAttribute(*this, key, value * buff->timesApplied);
        RefreshStatusPage();
    }
    // The other two effects run out by themselves.
    for (const auto slot : {BuffInfo::kOnRoot, BuffInfo::kOnTop}) {
        if (buff->effects[slot].lifetime) buff->effects[slot].lifetime->DestroyThis();
    }
    if (buff->isTinting && animator) animator->StopChangeColor_Red();

    buffs_.Remove(index);
    isChangeBuff = true;
    EndSpecialEffect(*buff);
}

void ObjectData::UpdateBuffTime() {
    const bool isSinglePlay = IsSinglePlay();
    // Most bodies have no buff: that leaves nothing to count down, and online nothing at all, so the keep-alive, which
    // writes to the record's counted block, and the model are not read for them.
    if (buffs_.empty()) {
        if (isSinglePlay) {
            Regenerate();
        } else {
            regenerationTimer_ = 0;
        }
        return;
    }
    // A tick may kill the object and have it removed.
    const auto keepAlive = shared_from_this();
    const bool isModelShown = animator && animator->Model() && animator->Model()->Active();

    // Expired buffs are gathered first and removed after the loop, so that a buff still gets a
    // tick that falls due in its last pass.
    std::vector<int> expired;
    for (const Shared<BuffInfo>& buff : buffs_.Values()) {
        CountDown(*buff);
        if (buff->buff_time <= 0) {
            expired.push_back(buff->buff_index);
        } else if (const Ref<Node> aura = buff->effects[BuffInfo::kOnRoot].node) {
            aura->SetActive(isModelShown);
        }
        // An earlier tick in this loop may have removed this buff, so it is looked up again before
        // it acts.
        if (buff->playTime < kTickSeconds || !isHaveBuff(buff->buff_index)) continue;
        // Starting again from 0 allows at most one tick per call, however long the frame was. With
        // frames of 0.5 s, a 3 s buff ticks three times, the last in the pass that expires it.
        buff->playTime = 0;
        if (isSinglePlay && buff->refresh_type != kAppliedOnce) TickBuff(*buff);
    }

    // Online it is the server that ends buffs and regenerates.
    if (!isSinglePlay) {
        regenerationTimer_ = 0;
        return;
    }
    // Removal comes before regeneration, so the maximum and recovery values no longer include the
    // ended buffs. An index that a tick already removed is skipped by RemoveBuff.
    for (const int index : expired) RemoveBuff(index);
    Regenerate();
}

void ObjectData::TickBuff(BuffInfo& buff) {
    // Attributes of these two classes are added again on every tick and grow until the buff ends;
    // a class not named here does nothing on a tick.
    if (buff.buff_class == E_BUFF_CLASS::bc_buff || buff.buff_class == E_BUFF_CLASS::bc_curhp) ApplyAttributes(buff);
    if (buff.buff_class == E_BUFF_CLASS::bc_dot) TakeDotDamage(buff.buffDamage);
}

void ObjectData::TakeDotDamage(int damage) {
    // Health stops at 0 but the number shown is the full damage: 50 on 30 health shows 50.
    status.cur_hp = std::max(0, status.cur_hp - damage);
    ShowAsPlayers(nOID, damage, DAMAGETEXTTYPE::DOT);
    // The isDead test keeps the death from being reported again if damage reaches an object that
    // is already dead.
    if (status.cur_hp > 0 || isDead()) return;

    if (IsLocalPlayer()) {
        CommonUtil::SendMSG(Messages::OnRecvPlayerDead);
    } else {
        if (DungeonBase::instance) DungeonBase::instance->OnRecvMonsterDead(nOID);
        // The instance is tested anew because the call before it could have ended the dungeon.
        if (DungeonBase::instance) DungeonBase::instance->OnRecvMonsterDead();
    }
    // The death flag is added to the current state bits, and then dropped from waitState so that
    // it is no longer pending.
    SetGState(GState_ | CGSF_DEAD);
    waitState &= ~CGSF_DEAD;
}

void ObjectData::Regenerate() {
    regenerationTimer_ += Time::Delta();
    if (regenerationTimer_ < kRegenerationSeconds) return;
    // Reset even for the dead, so no regeneration is stored up while dead.
    regenerationTimer_ = 0;
    if (isDead()) return;

    const int hpBefore = status.cur_hp;
    // With 95 of 100 health and a recovery of 10, health ends at 100 and the number shown is the
    // real gain, 5. At full health nothing is shown.
    status.cur_hp = std::min(status.cur_hp + status.hp_recovery(), status.max_hp());
    status.cur_mp = std::min(status.cur_mp + status.mp_recovery(), status.max_mp());
    if (status.cur_hp > hpBefore && IsLocalPlayer())
        ShowAsPlayers(nOID, status.cur_hp - hpBefore, DAMAGETEXTTYPE::HEAL);
}

void ObjectData::ClearBuff() {
    for (const Shared<BuffInfo>& buff : buffs_.Values()) {
        const bool isKept = buff->save == 1 || buff->guildwar_buffcancel == BuffInfo::kSurvivesClearing;
        // Has to run before the wipe below: each removal subtracts what its buff added, and doing
        // so from wiped values would leave them too low.
        if (!isKept) RemoveBuff(buff->buff_index);
    }
    CommonUtil::ClearAddAttriBute(*this);
    // That also wiped what the kept buffs had added, so they have nothing left to take back.
    for (const auto& [index, buff] : buffs_) buff->timesApplied = 0;
}

// Only asks the server to cancel; the records stay in buffs_ until RemoveBuff is called for them.
void ObjectData::ClearCatleBuff() {
    for (const Shared<BuffInfo>& buff : buffs_.Values()) {
        if (buff->guildwar_buffcancel == BuffInfo::kEndsWithSiege)
            Network_Send::instance->C2g_Etcp_Cancel_Buff(buff->buff_index);
    }
}

void ObjectData::ClearTransform() {
    for (const Shared<BuffInfo>& buff : buffs_.Values()) {
        if (buff->special_effect == kGuardianForm) Network_Send::instance->C2g_Etcp_Cancel_Buff(buff->buff_index);
    }
}

Shared<ObjectBuff> ObjectData::getQuestBoosterBuff() const {
    for (const auto& [index, buff] : buffs_) {
        // Returns the first match, or an empty pointer when there is none.
        if (buff->special_effect == kQuestBooster) return buff;
    }
    return {};
}

std::vector<Shared<ObjectBuff>> ObjectData::getBuffList() const {
    // The list is a copy, so filtering it leaves buffs_ intact, but the records in it are shared.
    // As quest boosters are left out, CompleteGameObject does not attach effects for them.
    auto buffs = buffs_.Values();
    std::erase_if(buffs, [](const auto& buff) { return buff->special_effect == kQuestBooster; });
    return buffs;
}

}  // namespace halcyra
