/*
 * Creates the rival guilds and their members as realm records from the fixed rival tables. For
 * each guild it gathers the members, creates their characters, lets the first found the guild and
 * enrols the rest, then copies the guild's own values over. Guilds that already exist are left
 * alone, so a repeated call does not found them twice.
 */
#include "sandbox/features/rival_guilds.h"

#include <vector>

#include "net/protocol/feature_codes.h"
#include "net/protocol/guild_protocols.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/rivals.h"

namespace halcyra::sandbox {
namespace {

const Registration<RivalGuilds> kRegistration;

constexpr int kNoUser = 0;
// They were last seen a while ago, as members who play at other hours.
constexpr int64_t kAwaySeconds = 3 * 3'600;

}  // namespace

void RivalGuilds::Found() {
    Guilds& guilds = Get<Guilds>();
    for (const RivalGuild* rival : kRivalGuilds) {
        if (guilds.Find(rival->name)) continue;
        std::vector<const Rival*> members;
        for (const Rival& member : kRivals) {
            if (member.guild == rival) members.push_back(&member);
        }
        // The first member must be new to the roster: the loop below then founds the guild on its
        // first pass, and the pointer is set when the values are copied.
        if (members.empty() || server.roster.Find(members.front()->name)) continue;

        GuildEntry* guild = nullptr;
        for (const Rival* member : members) {
            if (server.roster.Find(member->name)) continue;
            Character& character = server.CreateCharacter(kNoUser, member->name, member->pcClass);
            character.level = member->level;
            character.lastLogin = server.WireNow() - kAwaySeconds;
            if (!guild) {
                guild = &guilds.Found(character, rival->name);
            } else {
                guilds.Enrol(*guild, character, GR_KNIGHT);
            }
        }
        guild->level = rival->level;
        guild->exp = rival->exp;
        guild->gold = rival->gold;
        guild->redDiamond = rival->redDiamond;
        guild->mark = rival->mark;
        guild->infoBit = rival->joinsAutomatically ? GIF_AUTO_JOIN : 0;
        guild->notice = rival->notice;
        guild->introduction = rival->introduction;
        // Done after enrolment, so that the mark reaches the founder and every enrolled member
        // alike.
        for (const GuildMemberEntry& member : guild->members) {
            if (Character* character = server.roster.Find(member.pid)) character->standing.guildMark = rival->mark;
        }
    }
}

}  // namespace halcyra::sandbox
