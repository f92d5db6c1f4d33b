// The character sheet of another player, asked for by name from the target menu: the player's level, battle points,
// guild, stats, worn gear and skills as they stand now. Only a player who is in the world can be looked at; a name
// that nobody online bears is refused with the game's text for a character that cannot be found.
#include "net/protocol/etc_protocol.h"
#include "sandbox/feature.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

// "해당 캐릭터를 찾을 수 없습니다."
constexpr int kNotFoundText = 20004;

class Inspection final : public Feature {
public:
    explicit Inspection(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ETC, ETCP_REQUEST_TARGET_PLAYER_INFO_ALL, &Inspection::Sheet);
    }

private:
    Player* Online(const std::string& name) const {
        for (Player* player : world.Players()) {
            if (player->character.name == name) return player;
        }
        return nullptr;
    }

    void Sheet(Player& asker, PacketReader& request) {
        const std::string name = request.ReadString();
        request.ReadInt32();
        Player* target = Online(name);
        if (!target) return asker.Send(Packet(G2C_MESSAGE).Int32(kNotFoundText));

        Character& character = target->character;
        Packet answer(G2C_ETC);
        answer.Byte(ETCP_REQUEST_TARGET_PLAYER_INFO_ALL).Int32(target->oid).Int32(character.pid).String(character.name);
        answer.Byte(character.pcClass).Byte(character.shape).Byte(character.level);
        answer.Int32(Get<Attributes>().BattlePoint(target->stats));
        GuildEntry* guild = Get<Guilds>().GuildOf(character);
        const GuildMemberEntry* member = guild ? guild->Member(character.pid) : nullptr;
        answer.Int32(guild ? guild->gid : 0).Int32(member ? member->rank : 0).String(guild ? guild->name : "");
        WriteStatBlock(answer, target->stats);

        const std::vector<Item> worn = character.WornItems();
        answer.Byte(worn.size());
        const Inventory& inventory = Get<Inventory>();
        for (const Item& item : worn) WriteItemRecord(answer, item, inventory.RowOf(item.index).grade, true);
        answer.Byte(character.skills.size());
        for (const LearnedSkill& skill : character.skills) answer.Int32(skill.index).Byte(skill.level);
        asker.Send(answer);
    }
};

const Registration<Inspection> kInspection;

}  // namespace
}  // namespace halcyra::sandbox
