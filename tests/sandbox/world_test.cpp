#include "data/tables/game_data_table.h"
#include "data/tables/npc_table.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/item_protocol.h"
#include "net/protocol/world_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/teleports.h"
#include "sandbox/features/townsfolk.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

using test::Hex;
using testing::ElementsAre;

constexpr int kSlime = 101;
constexpr int kWolf = 104;
constexpr int kLancerAttack = 201;
constexpr Zone kMeadow{3};

class SandboxWorld : public SandboxTest {
protected:
    SandboxWorld() { game.Get<Combat>().isSteady = true; }

    Npc& StandBeside(int npcIndex) {
        game.Get<Teleports>().Send(hero, 3);
        Npc& monster = *game.world.Nearest(hero, npcIndex);
        game.Get<Teleports>().Send(hero, kMeadow, monster.position - Vec3(0, 0, 1));
        return monster;
    }

    void Use(int skill, const Actor& target) {
        game.Handle(hero, Packet(C2G_TARGET).Byte(1).Int32(target.oid));
        game.Handle(hero, Packet(C2G_SKILL).Byte(SP_EXECUTE_READY).Int32(skill).Byte(1));
        game.Handle(hero, Packet(C2G_SKILL).Byte(SP_EXECUTE).Int32(skill).Byte(1));
    }

    Item ItemOf(int index) const { return *FindRow(hero.character.items, &Item::index, index); }

    Player& hero = game.AddScriptedPlayer("Hero", PC_LANCER);
};

TEST_F(SandboxWorld, PlayersSeeEachOtherComeMoveAndGo) {
    Player& other = game.AddScriptedPlayer("B");
    const Bytes created = Take(hero, G2C_CREATEPC).at(0);
    // 79 bytes of fixed fields, two short texts and three worn items.
    EXPECT_EQ(created.size(), 79u + 4 + 2 + 3 * 5);
    EXPECT_EQ(Take(other, G2C_CREATEPC).size(), 1u);

    game.Handle(hero, NetMessage{C2G_PCMOVE, Hex("01 00 7b 00 00 00 b2 ff ff ff 96 00 00 00 0e 01")});
    EXPECT_THAT(Take(other, G2C_PCMOVE),
                ElementsAre(Hex("01 00 00 00 01 00 7b 00 00 00 b2 ff ff ff 96 00 00 00 0e 01")));
    EXPECT_THAT(Take(hero, G2C_PCMOVE), ElementsAre());

    game.Handle(hero, Packet(C2G_ETC).Byte(ETCP_TELEPORT_INDEX).Int32(3));
    EXPECT_THAT(Take(hero, G2C_TELEPORT), ElementsAre(Hex("03 b0 04 00 00 06 04 00 00 00 00 00 00 f0 00 00 00")));
    EXPECT_THAT(Take(other, G2C_REMOVEPC), ElementsAre(Hex("01 00 00 00")));
}

// The strollers of the town stop and aim clear of one another, of the spot where players arrive, of the townsfolk and
// of a player who stands there, as the sandbox moves them in before anybody has come: none of them stands on another
// body, nor right behind one as seen by a player who has just arrived.
TEST_F(SandboxWorld, TheStrollersKeepClearOfEachOtherAndOfWherePlayersArrive) {
    game.Get<Townsfolk>().MoveIn();
    game.Get<Teleports>().Send(hero, Teleports::kTown);
    const auto arrival = game.Table<TXGameTable::XML_GameData_Table>().FindTeleport(Teleports::kTown);
    ASSERT_TRUE(arrival);
    ASSERT_EQ(arrival->dir, 0);
    const Vec3 spot(arrival->x, arrival->y, arrival->z);
    // The arrival looks along +z: bodies must be 2 apart across it, or 5 along it, and 2.5 apart on the ground.
    const auto clear = [](Vec3 a, Vec3 b) {
        const float across = std::abs(a.x - b.x), along = std::abs(a.z - b.z);
        return std::hypot(across, along) >= 2.5f && (across >= 2 || along >= 5);
    };
    for (int second = 0; second < 60; ++second) {
        std::vector<std::pair<std::string, Vec3>> ends;
        for (const Player* player : game.world.Players()) {
            if (player->IsScripted() && player != &hero)
                ends.emplace_back(player->character.name, player->goal.value_or(player->position));
        }
        ASSERT_EQ(ends.size(), 3u);
        for (size_t i = 0; i < ends.size(); ++i) {
            const auto& [name, end] = ends[i];
            EXPECT_TRUE(clear(end, spot)) << name << " at second " << second;
            for (size_t j = i + 1; j < ends.size(); ++j) {
                EXPECT_TRUE(clear(end, ends[j].second)) << name << " and " << ends[j].first << " at " << second;
            }
            for (const Npc* npc : game.world.Npcs()) {
                if (npc->zone == hero.zone) EXPECT_TRUE(clear(end, npc->position)) << name << " on " << npc->row.index;
            }
        }
        RunFor(1);
    }
}

// A plain monster comes into sight within 40 and goes out of it beyond 50; while it is out, its moves reach nobody.
TEST_F(SandboxWorld, AMonsterComesIntoSightAndGoesOutOfIt) {
    const Vec3 spot{400, 0, 400};
    game.Get<Teleports>().Send(hero, kMeadow, spot);
    Npc& slime = game.world.Spawn(kSlime, kMeadow, spot + Vec3(120, 0, 0));
    const auto stepTo = [&](float distance) {
        game.world.Move(hero, slime.position - Vec3(distance, 0, 0), MF_RUN);
        game.world.RefreshSight();
    };
    const auto slimeMoves = [&] {
        game.world.Move(slime, slime.position, MF_RUN);
        return Take(hero, G2C_NPCMOVE).size();
    };
    stepTo(120);
    Take(hero, G2C_CREATENPC);
    EXPECT_FALSE(hero.known.Contains(slime.oid));
    EXPECT_EQ(slimeMoves(), 0u);

    stepTo(45);
    EXPECT_THAT(Take(hero, G2C_CREATENPC), ElementsAre());
    stepTo(35);
    EXPECT_EQ(Take(hero, G2C_CREATENPC).size(), 1u);
    EXPECT_EQ(slimeMoves(), 1u);
    stepTo(45);
    EXPECT_THAT(Take(hero, G2C_REMOVENPC), ElementsAre());
    EXPECT_EQ(slimeMoves(), 1u);

    stepTo(55);
    EXPECT_EQ(Take(hero, G2C_REMOVENPC).size(), 1u);
    EXPECT_EQ(slimeMoves(), 0u);
    // Far beyond the squares around the player as well.
    stepTo(35);
    stepTo(400);
    EXPECT_EQ(Take(hero, G2C_REMOVENPC).size(), 1u);
    EXPECT_FALSE(hero.known.Contains(slime.oid));
}

// A player that leaves is no longer told of anything, and nothing is told of it.
// A paid move that lands beside a body faces it, on a map that nobody had filled yet too; one to open ground keeps the
// player's facing.
TEST_F(SandboxWorld, APaidMoveBesideABodyFacesIt) {
    constexpr int kChimera = 106;
    constexpr Zone kCanyon{4};
    const auto payToGo = [&](Zone zone, Vec3 spot) {
        game.Get<Inventory>().Give(hero, kBlueDiamond, 30);
        game.Handle(hero, Packet(C2G_ETC).Byte(ETCP_TELEPORT_CASH).Int32(zone.map).Position(spot));
        EXPECT_EQ(hero.zone, zone);
        EXPECT_EQ(hero.position, spot);
    };
    const Vec3 bossSpot{96, 0, 36};
    payToGo(kMeadow, bossSpot + Vec3(4.5f, 0, 0));
    const Npc& chimera = *game.world.Nearest(hero, kChimera);
    const Vec3 toBody = chimera.position - hero.position;
    EXPECT_EQ(hero.facing, glm::degrees(std::atan2(toBody.x, toBody.z)));

    payToGo(kCanyon, bossSpot - Vec3(0, 0, 4.5f));
    EXPECT_EQ(hero.facing, 0);
    hero.facing = 45;
    payToGo(kCanyon, Vec3(40, 0, 60));
    EXPECT_EQ(hero.facing, 45);
}

TEST_F(SandboxWorld, APlayerThatLeavesIsForgottenOnBothSides) {
    Player& other = game.AddScriptedPlayer("B");
    const int oid = other.oid;
    game.world.Remove(other);
    game.world.FreeRemoved();
    // Under the address checker, a send to the freed player would fail here.
    game.world.Move(hero, hero.position, MF_RUN);
    game.world.SetState(hero, 0);
    EXPECT_EQ(Take(hero, G2C_REMOVEPC).size(), 1u);
    EXPECT_FALSE(hero.known.Contains(oid));
}

TEST_F(SandboxWorld, AnInstanceIsPrivateAndIsNotRemembered) {
    Player& other = game.AddScriptedPlayer("B");
    for (Player* player : {&hero, &other}) game.Get<Teleports>().Send(*player, 11);
    RunFor(1);
    EXPECT_EQ(hero.known.Size(), 0u);
    game.Get<Teleports>().SendBack(hero);
    EXPECT_EQ(hero.zone, Zone{1});
}

TEST_F(SandboxWorld, AMonsterFightsBackDiesPaysAndReturns) {
    const int oid = StandBeside(kSlime).oid;
    const int gold = Inventory::Count(hero.character, kGold);
    const size_t npcCount = game.world.Npcs().size();
    RunFor(1);
    EXPECT_EQ(hero.hp, hero.stats[A_MAX_HP]);

    Actor& slime = *game.world.Find(oid);
    hero.position = slime.position;
    Use(kLancerAttack, slime);
    // It steps back off the hero before it strikes.
    RunFor(2);
    EXPECT_LT(hero.hp, hero.stats[A_MAX_HP]);

    hero.received.clear();
    slime.hp = 1;
    Use(kLancerAttack, slime);
    // The death must be known before the hit that shows it.
    EXPECT_LT(std::ranges::find(hero.received, G2C_GSTATE_OPTION, &NetMessage::packetType),
              std::ranges::find(hero.received, G2C_SKILL, &NetMessage::packetType));
    const Bytes result = Take(hero, G2C_SKILL).at(0);
    PacketReader hit(ByteView(result).subspan(17));
    EXPECT_EQ(hit.ReadInt32(), oid);
    EXPECT_EQ(hit.ReadInt32(), DF_FINISH);
    EXPECT_EQ(result.back(), SE_END);
    EXPECT_GT(hero.character.exp, 0);
    EXPECT_GT(Inventory::Count(hero.character, kGold), gold);

    RunFor(4);
    EXPECT_FALSE(game.world.Find(oid));
    RunFor(10);
    EXPECT_EQ(game.world.Npcs().size(), npcCount);
}

// A world boss's kill pays a share of a level, not the whole level that a boss of its rank pays elsewhere; the canyon's
// wyvern, a field boss, still pays its rank in full.
TEST_F(SandboxWorld, AWorldBossPaysAShareOfALevel) {
    const auto& gameData = game.Table<TXGameTable::XML_GameData_Table>();
    const auto gainOf = [&](int map, int npcIndex) -> int64_t {
        game.Get<Teleports>().Send(hero, Zone{map}, Vec3(0));
        Npc* boss = game.world.Nearest(hero, npcIndex);
        EXPECT_TRUE(boss) << "monster " << npcIndex << " on map " << map;
        if (!boss) return 0;
        hero.character.level = 40;
        hero.character.exp = 0;
        game.Get<Combat>().Kill(*boss, &hero);
        return hero.character.level > 40 ? gameData.FindLevel(40)->value : hero.character.exp;
    };
    const int64_t level40 = gameData.FindLevel(40)->value;
    const int64_t salakan = gainOf(34, 117);  // Lv.48, the world boss of its map
    EXPECT_GE(salakan * 10, level40);
    EXPECT_LE(salakan * 5, level40);
    const auto wyvern = game.Table<TXGameTable::XML_Npc_Table>().Find(116);
    ASSERT_TRUE(wyvern);
    EXPECT_EQ(gainOf(4, 116), KillExp(*wyvern));
}

TEST_F(SandboxWorld, AnAggressiveMonsterKillsAndGoesHomeAndThePlayerRevives) {
    Npc& wolf = StandBeside(kWolf);
    hero.position.z -= 4;
    hero.hp = 1;
    RunFor(3);
    ASSERT_TRUE(hero.IsDead());
    wolf.hp = 1;
    wolf.target = hero.oid;
    RunFor(6);
    EXPECT_EQ(wolf.hp, wolf.stats[A_MAX_HP]);

    const int diamonds = Inventory::Count(hero.character, kRedDiamond);
    game.Handle(hero, Packet(C2G_ETC).Byte(ETCP_REVIVAL).Byte(0));
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(hero.hp, hero.stats[A_MAX_HP]);
    EXPECT_LT(Inventory::Count(hero.character, kRedDiamond), diamonds);
}

// A monster that its victim walks into, or that stands right on him, steps back to arm's length and strikes from there.
TEST_F(SandboxWorld, AMonsterKeepsItsBodyClearOfItsVictim) {
    for (const float apart : {0.0f, 0.4f}) {
        Npc& wolf = StandBeside(kWolf);
        const float reach = static_cast<float>(wolf.row.attack_range) / kWireGroundScale;
        wolf.target = hero.oid;
        hero.position = wolf.position + Vec3(0, 0, apart);
        hero.hp = hero.stats[A_MAX_HP];
        RunFor(3);
        const float distance = wolf.DistanceTo(hero.position);
        EXPECT_GT(distance, 0.8f * reach) << apart;
        EXPECT_LE(distance, reach) << apart;
        EXPECT_LT(hero.hp, hero.stats[A_MAX_HP]) << apart;
        if (apart > 0) EXPECT_LT(wolf.position.z, hero.position.z) << "it steps back on its own side";

        // And it goes on striking from there while the victim stands still.
        for (int strike = 0; strike < 5; ++strike) {
            const int hp = hero.hp = hero.stats[A_MAX_HP] / 2;
            RunFor(6);
            EXPECT_LT(hero.hp, hp) << apart << " " << strike;
        }
    }
}

TEST_F(SandboxWorld, SkillsCostManaAndTheirBuffsRunOut) {
    game.Get<Monsters>().areFrozen = true;
    Npc& wolf = StandBeside(kWolf);
    const int attack = hero.stats[A_PHYSICAL_DMG];
    Use(251, hero);
    EXPECT_GT(hero.stats[A_PHYSICAL_DMG], attack);
    EXPECT_LT(hero.mp, hero.stats[A_MAX_MP]);

    Use(241, wolf);
    const int hpAfterTheHit = wolf.hp;
    RunFor(16);
    EXPECT_LT(wolf.hp, hpAfterTheHit);
    EXPECT_TRUE(wolf.buffs.empty());
    EXPECT_EQ(hero.stats[A_PHYSICAL_DMG], attack);
}

TEST_F(SandboxWorld, LevelsPayForSkillsAndAResetGivesThePointsBack) {
    const auto learn = [&] { game.Handle(hero, Packet(C2G_SKILL).Byte(SP_LEARN).Int32(262).Short(1)); };
    learn();
    EXPECT_EQ(hero.character.SkillLevel(262), 0);

    game.Get<Attributes>().GiveExp(hero, 2000);
    const int points = hero.character.skillPoints;
    const int maxHp = hero.stats[A_MAX_HP];
    EXPECT_EQ(points, hero.character.level - 1);
    learn();
    EXPECT_GT(hero.stats[A_MAX_HP], maxHp);
    EXPECT_EQ(hero.character.skillPoints, points - 1);

    game.Handle(hero, Packet(C2G_SKILL).Byte(SP_INIT).Int32(262));
    EXPECT_EQ(hero.stats[A_MAX_HP], maxHp);
    EXPECT_EQ(hero.character.skillPoints, points);
}

// At the top level the bar fills up to its end and no further; a full bar gains nothing, and the client is told no
// gain that is then taken back.
TEST_F(SandboxWorld, ExperienceAtTheTopLevelFillsTheBarAndNoMore) {
    const auto& gameData = game.Table<TXGameTable::XML_GameData_Table>();
    const auto& top = gameData.Levels().back();
    ASSERT_FALSE(gameData.FindLevel(top.level + 1));
    hero.character.level = top.level;
    hero.character.exp = top.value - 100;
    const auto expSent = [&] {
        std::vector<int> values;
        for (const Bytes& body : Take(hero, G2C_UPDATEATTR)) {
            PacketReader reader(body);
            reader.ReadInt32();
            if (reader.ReadByte() == A_EXP) values.push_back(reader.ReadInt32());
        }
        return values;
    };
    expSent();

    game.Get<Attributes>().GiveExp(hero, 5000);
    EXPECT_EQ(hero.character.exp, top.value);
    EXPECT_THAT(expSent(), ElementsAre(top.value));

    game.Get<Attributes>().GiveExp(hero, 5000);
    EXPECT_EQ(hero.character.exp, top.value);
    EXPECT_THAT(expSent(), ElementsAre());

    game.Get<Attributes>().GiveExp(hero, -300);
    EXPECT_EQ(hero.character.exp, top.value - 300);
    EXPECT_THAT(expSent(), ElementsAre(top.value - 300));
}

TEST_F(SandboxWorld, WearingSwapsPlacesAndAPotionHeals) {
    const Item better = ItemOf(38);
    const int attack = hero.stats[A_PHYSICAL_DMG];
    game.Handle(hero,
                Packet(C2G_ITEM).Byte(IP_MOVEINVEN).Byte(IT_BASE).Short(better.slot).Byte(IT_WEAR).Short(SN_WEAPON));
    EXPECT_EQ(ItemOf(38).inventory, IT_WEAR);
    EXPECT_EQ(ItemOf(37).slot, better.slot);
    EXPECT_GT(hero.stats[A_PHYSICAL_DMG], attack);
    EXPECT_EQ(Take(hero, G2C_ITEM).back().size(), 2u + 69);

    const Item potions = ItemOf(15001);
    hero.hp = 1;
    game.Handle(hero, Packet(C2G_ITEM).Byte(IP_USE).Long(potions.uid).Byte(IT_BASE).Short(potions.slot));
    EXPECT_EQ(hero.hp, 501);
    EXPECT_EQ(ItemOf(15001).count, potions.count - 1);
    EXPECT_FALSE(game.Get<Inventory>().Take(hero, 15001, potions.count));
}

}  // namespace
}  // namespace halcyra::sandbox
