/*
 * Carries a skill from its announcement to its results, and keeps death and revival. A player's
 * ready request or Cast goes through Begin, which spends the mana and shows the motion to others;
 * Execute then has an Execution apply the effects of the skill's level, kind by kind, and gather
 * them in one packet. Deaths are collected on the way and told to the features only once that
 * packet is out. A player's death also stays in character.isDead, from which OnLoad and OnStart
 * bring it back at the next sign-in.
 */
#include "sandbox/features/combat.h"

#include <algorithm>

#include "net/protocol/etc_protocol.h"
#include "net/protocol/world_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/skill_areas.h"
#include "sandbox/features/summons.h"

namespace halcyra::sandbox {
namespace {

const Registration<Combat> kCombat;

constexpr double kWindUpSeconds = 0.3;
// Turns the tables' chances in percent into the shares of kWhole that the resistances are
// subtracted from.
constexpr int kPercent = kWhole / 100;
constexpr int kPaidRevival = 0;
constexpr int kRevivalPriceColumn = 18;

// Anyone but a player casts at level 1. For a player, a worn item that carries the skill decides
// the level, even over a higher learned one. The inner max keeps the upper bound at 1 or more, as
// std::clamp must not get bounds the wrong way round.
int LevelOf(Actor& caster, const XML_Skill& skill) {
    const Player* player = caster.AsPlayer();
    if (!player) return 1;
    const std::vector<Item> worn = player->character.WornItems();
    const auto weapon = FindRow(worn, &Item::skill, skill.index);
    return std::clamp(weapon ? weapon->skillLevel : player->character.SkillLevel(skill.index), 1,
                      std::max(skill.max_level, 1));
}

// The common head of the ready and the execute packet; callers append the results, if there are
// any, and close it with SE_END.
Packet SkillPacket(SKILL_PROTOCOL code, Actor& caster, const XML_Skill& skill) {
    return Packet(G2C_SKILL)
        .Byte(code)
        .Int32(skill.index)
        .Byte(LevelOf(caster, skill))
        .Int32(caster.oid)
        .Int32(caster.target);
}

// Close to what the client computes in its own dungeons, so that the same tables suit both.
float PlainDamage(float attack, float defence, float skillDamage) {
    // The floor of 1 keeps a strong defence from turning the margin negative. With attack 110,
    // defence 60 and skill damage 2100 the margin is 210 + 55 = 265, and the damage 10 + 4500 *
    // 265 / 22500 = 63.
    const float margin = std::max(3 * attack - 2 * defence, 1.0f) + attack / 2;
    return attack / 11 + (skillDamage + 2400) * margin / 22500;
}

}  // namespace

// Applies one use of a skill and writes its results.
class Combat::Execution {
public:
    // The caster and the striker differ for a summon: places, targets and packets go by the
    // caster, while stats and the credit for a kill go by the striker, its owner.
    Execution(Combat& combat, Actor& caster, const XML_Skill& skill)
        : combat_(combat),
          server_(combat.server),
          caster_(caster),
          striker_(StrikerOf(combat.server.world, caster)),
          skill_(skill),
          level_(LevelOf(caster, skill)),
          result_(SkillPacket(SP_EXECUTE, caster, skill)) {}

    // Each effect writes its own tag, the number of its targets and a row for each, so the order
    // here is also the order in the packet. A level without a row or effects still sends a packet,
    // with nothing between head and end.
    void Run() {
        const auto levelRow = skill_.getLevelInfo(level_);
        if (const auto effects = levelRow ? levelRow->Effects() : nullptr) {
            for (const auto& effect : effects->se_damage) Damage(effect);
            for (const auto& effect : effects->se_stun) Stun(effect);
            for (const auto& effect : effects->se_buff) GiveBuff(effect, false);
            for (const auto& effect : effects->se_debuff) GiveBuff(effect, false);
            for (const auto& effect : effects->se_dot_by_my_damage_per) GiveBuff(effect, true);
            for (const auto& effect : effects->se_knock_back) KnockBack(effect);
            for (const auto& effect : effects->se_summon_object) server_.Get<Summons>().Summon(caster_, effect);
        }
        server_.world.Broadcast(caster_, result_.Byte(SE_END));
        // Told last, so that what the handlers send about a death comes after the blow that caused
        // it.
        for (Actor* victim : victims_) server_.Notify(&Feature::OnDeath, *victim, &striker_);
    }

private:
    struct Hit {
        int flags = 0;
        int damage = 0;
    };

    std::vector<Actor*> Targets(const XML_Skill_Effect& effect) const {
        return TargetsOf(server_.world, caster_, skill_, effect);
    }

    // A summon strikes with its owner's might.
    int Attack() const { return striker_.stats[skill_.attacktype == "magic" ? A_MAGIC_DMG : A_PHYSICAL_DMG]; }

    void Damage(const XML_Skill_Effect& effect) {
        const std::vector<Actor*> targets = Targets(effect);
        result_.Byte(SE_DAMAGE).Byte(1).Byte(targets.size());
        for (Actor* target : targets) {
            Hit hit = Roll(*target, effect);
            // The packet carries both the full damage and what the target really lost: a hit of 80
            // on 50 health takes 50, leaves 0 and gets the finishing flag.
            const int taken = std::min(hit.damage, target->hp);
            Wound(*target, taken);
            if (target->IsDead()) hit.flags |= DF_FINISH;
            result_.Int32(target->oid).Int32(hit.flags).Int32(hit.damage).Int32(taken).Int32(target->hp);
            result_.Int32(0).Int32(0).Int32(0);
        }
    }

    Hit Roll(Actor& target, const XML_Skill_Effect& effect) const {
        constexpr float kCriticalFactor = 1.5f;
        constexpr float kPvpFactor = 0.4f;
        constexpr float kSpread = 0.1f;
        const Stats& own = striker_.stats;
        const Stats& other = target.stats;
        if (target.state & CGSF_INVINCIBILITY) return {.flags = DF_INBINCIBILITY};
        // The chance to hit is accuracy less dodge. A dodge or an invincible target returns a Hit
        // with no damage, which still goes through Wound and gets its row in the packet.
        if (!combat_.isSteady && !server_.Chance(own[A_ACCURACY] - other[A_DODGE])) return {.flags = DF_DODGE};

        Hit hit;
        const int defence = other[skill_.attacktype == "magic" ? A_MAGIC_AC : A_PHYSICAL_AC];
        float damage = PlainDamage(Attack(), defence, effect.damage);
        // Goes by the striker, so a player's summon is weakened against players just as its owner
        // is.
        if (striker_.AsPlayer() && target.AsPlayer()) damage *= kPvpFactor;
        if (!combat_.isSteady) {
            damage *= server_.random.Float(1 - kSpread, 1 + kSpread);
            if (server_.Chance(own[A_CRITICAL_PROB] - other[A_CRITICAL_PROB_RESIST])) hit.flags = DF_CRITICAL;
        }
        if (hit.flags & DF_CRITICAL) damage *= kCriticalFactor;
        // The striker's bonus and the target's reduction add up before they apply: a bonus of 20%
        // against a reduction of 10% makes 220 of 200. A blow that lands does at least 1.
        hit.damage = std::max(Share(Truncate(damage), kWhole + own[A_DMG_ALL_PER] - other[A_DMG_ALL_REDUCED_PER]), 1);
        return hit;
    }

    // The new health and state go out before the result: a client that applies it at once must know them by then.
    void Wound(Actor& target, int damage) {
        server_.Get<Attributes>().SetHp(target, target.hp - damage, Attributes::Shown::WithTheHit);
        // A monster without a target turns on the striker, even when the blow was dodged; one that
        // has a target keeps it.
        if (target.AsNpc() && target.target == 0) target.target = striker_.oid;
        if (target.hp > 0) return;
        // The state names the caster, so a summon appears as the killer here, while OnDeath later
        // gets its owner.
        server_.world.SetState(target, target.state | CGSF_DEAD, caster_.oid);
        victims_.push_back(&target);
    }

    void Stun(const XML_Skill_Effect& effect) {
        std::vector<Actor*> targets = Targets(effect);
        // Those who resist go before the count is written, since the count must match the rows
        // that follow.
        std::erase_if(targets, [&](Actor* target) {
            return !server_.Chance(effect.stun_prob * kPercent - target->stats[A_STUN_RESIST]);
        });
        result_.Byte(SE_STUN).Byte(targets.size());
        for (Actor* target : targets) {
            // The table gives stun times in milliseconds, which the packet passes on; the server's
            // clock runs in seconds.
            target->stunnedUntil = server_.Seconds() + effect.stun_time / 1000.0;
            result_.Int32(target->oid).Int32(effect.stun_time);
        }
    }

    // The tables give no distance, so every push is the same.
    void KnockBack(const XML_Skill_Effect& effect) {
        constexpr int kPushTenths = 30;
        std::vector<Actor*> targets = Targets(effect);
        // The dead stay where they fell.
        std::erase_if(targets, [](const Actor* target) { return target->IsDead(); });
        result_.Byte(SE_KNOCK_BACK).Int32(kPushTenths).Byte(targets.size());
        for (Actor* target : targets) {
            const Vec3 away = Normalized(Flat(target->position - caster_.position));
            // The packet gives only the length of the push, not where it ends, so the server moves
            // its own position by the same length, away from the caster and level with the ground.
            target->position += away * (static_cast<float>(kPushTenths) / kWireGroundScale);
            result_.Int32(target->oid).Byte(1);
        }
    }

    void GiveBuff(const XML_Skill_Effect& effect, bool burns) {
        // Unlike stun times, buff times are in seconds.
        Buff buff{.index = effect.buff_index, .level = level_, .endsAt = server_.Seconds() + effect.buff_time};
        buff.giver = caster_.oid;
        // The burn is worked out once, from the striker's attack at this moment; later changes to
        // that attack don't alter it.
        if (burns) buff.damagePerSecond = Share(Attack(), effect.buff_dot_per);
        // Types and values are parallel lists, paired by position.
        for (size_t i = 0; i < effect.buff_attr_type.size(); ++i) {
            buff.bonus.Add(effect.buff_attr_type[i], effect.buff_attr_value[i]);
        }

        const std::vector<Actor*> targets = Targets(effect);
        result_.Byte(SE_BUFF).Byte(targets.size());
        for (Actor* target : targets) {
            // A chance of 0 means that the buff needs no roll. Targets that resist keep their row,
            // with 0 as its last byte, so the count covers them all.
            const bool takes = effect.buff_prob == 0 || server_.Chance(effect.buff_prob * kPercent);
            if (takes) server_.Get<Buffs>().GiveQuietly(*target, buff);
            result_.Int32(target->oid).Int32(buff.index).Int32(effect.buff_time).Byte(level_).Byte(takes);
        }
    }

    Combat& combat_;
    GameServer& server_;
    Actor& caster_;
    Actor& striker_;
    const XML_Skill& skill_;
    int level_;
    Packet result_;
    std::vector<Actor*> victims_;
};

Combat::Combat(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_TARGET, &Combat::ChooseTarget);
    On(C2G_SKILL, SP_EXECUTE_READY, &Combat::ReadySkill);
    On(C2G_SKILL, SP_EXECUTE, &Combat::ExecuteSkill);
    On(C2G_ETC, ETCP_REVIVAL, &Combat::RequestRevival);
}

// The skill must be in the table, as the result of Find is used unchecked. The delayed hit holds
// the caster's oid and not a reference, because the caster may be gone by then; a stun still
// running at that moment cancels the hit, though the mana is already spent.
void Combat::Cast(Actor& caster, int skillIndex, int target) {
    const XML_Skill& skill = *Table<XML_Skill_Table>().Find(skillIndex);
    caster.target = target;
    caster.goal.reset();
    if (const Actor* victim = world.Find(target)) caster.TurnTo(victim->position);
    Begin(caster, skill);
    server.After(kWindUpSeconds, [this, oid = caster.oid, &skill] {
        Actor* actor = world.Find(oid);
        if (actor && server.Seconds() >= actor->stunnedUntil) Execute(*actor, skill);
    });
}

// Health and state change before the features are told, so that they find the victim dead; a
// second call for the same victim tells them nothing.
void Combat::Kill(Actor& victim, Actor* killer) {
    if (victim.IsDead()) return;
    Get<Attributes>().SetHp(victim, 0);
    world.SetState(victim, victim.state | CGSF_DEAD);
    server.Notify(&Feature::OnDeath, victim, killer);
}

void Combat::Revive(Actor& actor) {
    // OnLoad reads this flag, so a revived player would be dead again at the next sign-in if it
    // stayed set.
    if (Player* player = actor.AsPlayer()) player->character.isDead = false;
    world.SetState(actor, actor.state & ~CGSF_DEAD);
    Get<Attributes>().SetHp(actor, actor.stats[A_MAX_HP]);
    Get<Attributes>().SetMp(actor, actor.stats[A_MAX_MP]);
}

void Combat::OnLoad(Player& player) {
    if (!player.character.isDead) return;
    // Set directly, without telling anyone; OnStart sends the state later.
    player.state |= CGSF_DEAD;
    player.hp = 0;
}

// A death without a killer, which the client applies at once and answers with the revival box.
void Combat::OnStart(Player& player) {
    if (player.IsDead()) world.SetState(player, player.state);
}

void Combat::OnDeath(Actor& victim, Actor* /*killer*/) {
    if (Player* player = victim.AsPlayer()) player->character.isDead = true;
}

void Combat::ChooseTarget(Player& player, PacketReader& request) {
    request.ReadByte();
    player.target = request.ReadInt32();
    world.TellOthers(player, Packet(G2C_TARGET).Int32(player.oid).Int32(player.target));
}

void Combat::ReadySkill(Player& player, PacketReader& request) {
    if (const auto skill = Table<XML_Skill_Table>().Find(request.ReadInt32())) Begin(player, *skill);
}

void Combat::ExecuteSkill(Player& player, PacketReader& request) {
    const auto skill = Table<XML_Skill_Table>().Find(request.ReadInt32());
    if (!skill) return;
    if (answerDelay <= 0) return Execute(player, *skill);
    // The player may leave during the delay, so it is looked up again by oid.
    server.After(answerDelay, [this, oid = player.oid, &row = *skill] {
        if (Actor* caster = world.Find(oid)) Execute(*caster, row);
    });
}

void Combat::RequestRevival(Player& player, PacketReader& request) {
    const bool isPaid = request.ReadByte() == kPaidRevival;
    if (!player.IsDead()) return;
    // The discount is a share of the price: 50 with a reduction of 20% costs 40.
    const int price =
        Share(server.Constant("gct_general_1", kRevivalPriceColumn), kWhole - player.stats[A_RED_DIA_DEC_FOR_REVIVAL]);
    // Only the paid kind reaches Take; if the diamonds don't suffice, the player stays dead.
    if (!isPaid || Get<Inventory>().Take(player, kRedDiamond, price)) Revive(player);
}

// Cool-downs and what a player has learned are the client's to check.
void Combat::Begin(Actor& caster, const XML_Skill& skill) {
    if (caster.IsDead()) return;
    const auto level = skill.getLevelInfo(LevelOf(caster, skill));
    // Mana is spent here and not in Execute, so a skill that is readied but never lands has still
    // cost it.
    if (level && level->spend_type == "st_mp") Get<Attributes>().SetMp(caster, caster.mp - level->spend_value);
    world.TellOthers(caster, SkillPacket(SP_EXECUTE_READY, caster, skill).Byte(SE_END));
}

void Combat::Execute(Actor& caster, const XML_Skill& skill) {
    // The caster may have died between the start of the motion and the hit.
    if (!caster.IsDead()) Execution(*this, caster, skill).Run();
}

}  // namespace halcyra::sandbox
