// The etc answers that change a player's state: skill points, facing, achievement grade, costume, guild and lost
// experience.
#include "data/util/system_text.h"
#include "net/features/etc_announcements.h"
#include "net/features/etc_answers.h"
#include "world/avatar/outfit.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kCostume = "isc_costume";
constexpr std::string_view kWeaponCostume = "isc_weapon_costume";

Shared<ObjectData> ReadObject(PacketReader& packet) {
    // The id is read before the manager is checked, so the reader stands at the next field even
    // when no object can be found.
    const int oid = packet.ReadInt32();
    return ObjectManager::instance ? ObjectManager::instance->GetObject(oid) : nullptr;
}

void UpdateSkillPoints(PacketReader& packet) {
    const Shared<ObjectData> object = ReadObject(packet);
    const int points = packet.ReadShort();
    if (!object) return;
    object->status.skill_point = points;
    // The points are stored for whichever object the id names, but the screens show the local
    // player's, so other objects change silently.
    if (object->IsLocalPlayer()) EtcAnnouncements::SkillPointsChanged();
}

void TurnObject(PacketReader& packet) {
    const Shared<ObjectData> object = ReadObject(packet);
    const float yaw = packet.ReadFacing();
    packet.Skip(1);
    // An object may forbid turning or have no body in the scene yet; the facing is then dropped
    // and not kept for later.
    if (object && object->canrot && object->gameObject) object->gameObject->SetRotation(FromYaw(yaw));
}

void UpdateAchievementGrade(PacketReader& packet) {
    const int grade = packet.ReadInt32();
    const int exp = packet.ReadInt32();
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The comparison must come before the new grade is stored, or a rise could not be seen. With
    // grade 3 stored and 4 arriving, the rise to 4 is told, then 4 is stored, then the change is
    // told. An equal or lower grade skips the first step.
    if (player->achievement_level < grade) EtcAnnouncements::AchievementGradeRose(grade);
    player->achievement_level = grade;
    player->achievement_exp = exp;
    EtcAnnouncements::AchievementGradeChanged();
}

void UpdateGuild(PacketReader& packet) {
    const int guildID = packet.ReadInt32();
    const int rank = packet.ReadInt32();
    const int64_t penaltyTime = packet.ReadLong();
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The three values are stored without telling a screen, so whoever shows them has to read them
    // again.
    player->GID = guildID;
    player->G_Rank = rank;
    player->GuildPenaltyTime = penaltyTime;
}

void UpdateLostExp(PacketReader& packet) {
    const Shared<ObjectData> object = ReadObject(packet);
    const int lost = packet.ReadInt32();
    if (!object) return;
    // The old loss is kept because it is the amount that came back. If 500 was lost and the answer
    // says 0, then 500 is announced as recovered, provided the player has experience above zero.
    // Going from 500 to 200 sets the change flag instead and announces nothing.
    const int lostBefore = std::exchange(object->status.dec_exp_value, lost);
    if (!object->IsLocalPlayer()) return;
    if (lost != 0) {
        object->isChangeDecExp = true;
    } else if (lostBefore > 0 && object->status.exp > 0) {
        EtcAnnouncements::LostExpRecovered(lostBefore);
    }
}

// The member pointer picks which field is compared, so one search serves both sub_type and
// maintype. The first match in the list's order wins, and no match gives an empty pointer, which
// `wear` accepts.
template <class Field, class Value>
Shared<ItemData> FindWorn(const PlayerData& player, Field ItemData::* field, Value value) {
    for (const Shared<ItemData>& item : player.activeItemList) {
        if ((*item).*field == value) return item;
    }
    return {};
}

void ChangeCostume(const Shared<PlayerData>& player, const Ref<Node>& body) {
    const auto wear = [&](const Shared<ItemData>& item) {
        if (item) ShowWorn(player, body, *item);
    };
    const Shared<ItemData> costume = FindWorn(*player, &ItemData::sub_type, kCostume);
    const Shared<ItemData> weaponCostume = FindWorn(*player, &ItemData::sub_type, kWeaponCostume);
    // Hiding undoes only what a costume covered: the plain body returns if a costume is worn, and
    // the real weapon if a weapon costume is worn. Without either, the look is already right and
    // nothing is touched.
    if (player->charType.HidesCostume()) {
        if (costume) ShowPlainBody(player, body);
        if (weaponCostume) wear(FindWorn(*player, &ItemData::maintype, INVEN_TAB_TYPE::WEAPON));
    } else {
        wear(costume);
        wear(weaponCostume);
    }
}

void UpdateGenderBits(PacketReader& packet) {
    const Shared<ObjectData> object = ReadObject(packet);
    const uint8_t bits = packet.ReadByte();
    const Shared<PlayerData> player = object ? object->playerData() : nullptr;
    if (!player) return;
    // This has to be asked before the bits are overwritten, since the body is dressed again only
    // when the answer differs afterwards. Other bits may change without that work.
    const bool wasHidden = player->charType.HidesCostume();
    player->charType.byGander = bits;
    if (object->IsLocalPlayer()) EtcAnnouncements::CostumeLookChanged();
    if (player->charType.HidesCostume() != wasHidden) ChangeCostume(player, object->gameObject);
}

// The answers to spirit bullets and to both recoveries carry nothing that the client uses.
const EtcAnswers kAnswers{
    {ETCP_UPDATE_SKILL_POINT, &UpdateSkillPoints},         {ETCP_SETDIR, &TurnObject},
    {ETCP_ACHIEVEMENT_LEVEL_EXP, &UpdateAchievementGrade}, {ETCP_UPDATE_GENDER_BIT, &UpdateGenderBits},
    {ETCP_UPDATE_PLAYER_GUILD_INFO, &UpdateGuild},         {ETCP_UPDATE_DEC_EXP, &UpdateLostExp},
};

}  // namespace
}  // namespace halcyra
