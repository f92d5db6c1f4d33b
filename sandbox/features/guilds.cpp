/*
 * Keeps the guild records in a GuildBook held by the server's roster and answers the clients'
 * C2G_GUILD requests on it. A typical handler reads its fields from the packet, finds the guild
 * through GuildOf or MasteredBy, checks the request, changes the record and then tells the guild
 * through TellGuild. Membership is held twice, in the guild's member list and in the character's
 * standing; Enrol, Remove and SetStanding write both sides, and GuildOf accepts a guild only when
 * they agree. Guilds and members sit in vectors, so a pointer to one must not be used after an
 * entry is added or removed. Store purchases come in through MayBuy, PayFromFunds and
 * GrantCastleBuff.
 */
#include "sandbox/features/guilds.h"

#include <algorithm>

#include "base/text.h"
#include "data/tables/game_data_table.h"
#include "data/tables/item_table.h"
#include "data/tables/store_table.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/guild_protocols.h"
#include "net/protocol/item_codes.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_Table;

const Registration<Guilds> kGuilds;

// The value that ends a successful GP_CREATE reply; refusals go out as GP_ERROR or get no answer.
constexpr int kCreated = 1;
// These are compared with a goods row's store_type. The value 3 is not among them, so goods of
// that type do not count as guild goods.
constexpr int kMemberGoods = 1;
constexpr int kMasterGoods = 2;
constexpr int kCastleBuffGoods = 4;
// The item index under which the inventory holds guild coins: Attend gives it and BuyBuff takes
// it.
constexpr int kGuildCoin = 14008;
constexpr int kAttendanceCoinsColumn = 1;  // of "gct_general_3"
constexpr int kAttendanceExpColumn = 1;    // of "gct_general_4"
constexpr int64_t kSecondsPerDay = 86'400;

GuildBook& BookOf(Roster& roster) {
    return roster.records.Get<GuildBook>();
}

// Applicants share the member list with full members, so code that counts seats or grants a right
// has to filter with this first.
bool IsApplicant(const GuildMemberEntry& member) {
    return member.rank == GR_JOIN_REQUEST;
}

}  // namespace

// Pairs each field with a name. A field added to the struct needs its own line here to be part of
// the description.
void GuildMemberEntry::Describe(Type<GuildMemberEntry>& type) {
    type.Field("pid", &GuildMemberEntry::pid);
    type.Field("rank", &GuildMemberEntry::rank);
    type.Field("attendance", &GuildMemberEntry::attendance);
    type.Field("giveExpWeekly", &GuildMemberEntry::giveExpWeekly);
    type.Field("giveExpTotal", &GuildMemberEntry::giveExpTotal);
}

// Finds applicants as well as members. The pointer leads into the vector and is good only until an
// entry is added or erased.
GuildMemberEntry* GuildEntry::Member(int pid) {
    const auto found = std::ranges::find(members, pid, &GuildMemberEntry::pid);
    return found == members.end() ? nullptr : &*found;
}

void GuildEntry::Describe(Type<GuildEntry>& type) {
    type.Field("gid", &GuildEntry::gid);
    type.Field("name", &GuildEntry::name);
    type.Field("masterPid", &GuildEntry::masterPid);
    type.Field("level", &GuildEntry::level);
    type.Field("exp", &GuildEntry::exp);
    type.Field("infoBit", &GuildEntry::infoBit);
    type.Field("mark", &GuildEntry::mark);
    type.Field("point", &GuildEntry::point);
    type.Field("gold", &GuildEntry::gold);
    type.Field("redDiamond", &GuildEntry::redDiamond);
    type.Field("buff1", &GuildEntry::buff1);
    type.Field("buff2", &GuildEntry::buff2);
    type.Field("buff3", &GuildEntry::buff3);
    type.Field("buff4", &GuildEntry::buff4);
    type.Field("notice", &GuildEntry::notice);
    type.Field("introduction", &GuildEntry::introduction);
    type.Field("members", &GuildEntry::members);
}

void GuildBook::Describe(Type<GuildBook>& type) {
    type.Field("guilds", &GuildBook::guilds);
}

// Ties each guild sub-code to its handler; a new request needs a line here before its handler can
// be reached.
Guilds::Guilds(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_GUILD, GP_CREATE, &Guilds::Create);
    On(C2G_GUILD, GP_INVITE, &Guilds::Invite);
    On(C2G_GUILD, GP_ACCEPT_INVITE, &Guilds::AcceptInvite);
    On(C2G_GUILD, GP_JOIN_REQUEST, &Guilds::JoinRequest);
    On(C2G_GUILD, GP_JOIN_REQUEST_CANCEL, &Guilds::JoinRequestCancel);
    On(C2G_GUILD, GP_JOIN_ACCEPT, &Guilds::JoinAccept);
    On(C2G_GUILD, GP_QUIT, &Guilds::Quit);
    On(C2G_GUILD, GP_PURGE, &Guilds::Purge);
    On(C2G_GUILD, GP_DISMISS, &Guilds::Dismiss);
    On(C2G_GUILD, GP_INFO_BIT, &Guilds::InfoBit);
    On(C2G_GUILD, GP_MARK, &Guilds::Mark);
    On(C2G_GUILD, GP_AUTHORITY, &Guilds::Authority);
    On(C2G_GUILD, GP_NOTICE, &Guilds::Notice);
    On(C2G_GUILD, GP_INTRODUCTION, &Guilds::Introduction);
    On(C2G_GUILD, GP_REQUEST_RANKING_LIST, &Guilds::Ranking);
    On(C2G_GUILD, GP_REQUEST_SERACH, &Guilds::Search);
    On(C2G_GUILD, GP_REQUEST_INTRODUCTION, &Guilds::IntroductionOf);
    On(C2G_GUILD, GP_ATTENDANCE, &Guilds::Attend);
    On(C2G_GUILD, GP_DONATION, &Guilds::Donate);
    On(C2G_GUILD, GP_BUFF_UPGRADE, &Guilds::UpgradeBuff);
    On(C2G_GUILD, GP_BUY_BUFF, &Guilds::BuyBuff);
}

// The full record goes out before the GP_LOGIN news, so the player's client already holds the
// member list to which the pid belongs.
void Guilds::OnStart(Player& player) {
    const int pid = player.character.pid;
    GuildEntry* guild = GuildOf(player.character);
    if (!guild) return;
    SendGuild(*guild, pid);
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_LOGIN).Int32(pid));
}

// The logout news carries the current wire time, so the members' clients can show when the player
// was last seen without a new member record.
void Guilds::OnLeave(Player& player) {
    if (GuildEntry* guild = GuildOf(player.character)) {
        TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_LOGOUT).Int32(player.character.pid).Long(server.WireNow()));
    }
}

// A gid of 0 stands for no guild, which is what SetStanding writes for a character without one, so
// it is refused even if a record should hold it.
GuildEntry* Guilds::Find(int gid) {
    auto& guilds = BookOf(server.roster).guilds;
    const auto found = std::ranges::find(guilds, gid, &GuildEntry::gid);
    return found == guilds.end() || gid == 0 ? nullptr : &*found;
}

// Create relies on this to keep names apart: with a guild "Wolves" in the book, a request for
// "wolves" is refused.
GuildEntry* Guilds::Find(std::string_view name) {
    for (GuildEntry& guild : BookOf(server.roster).guilds) {
        if (EqualsIgnoringCase(guild.name, name)) return &guild;
    }
    return nullptr;
}

// Both sides must agree. A standing that names a vanished guild, or one whose list lacks the
// character, gives null, and the character counts as guildless. Applicants pass too, so callers
// that need a full member must also test IsApplicant.
GuildEntry* Guilds::GuildOf(const Character& character) {
    GuildEntry* guild = Find(character.standing.guildId);
    return guild && guild->Member(character.pid) ? guild : nullptr;
}

// Name, penalty and price are Create's checks and are not repeated here. The push may move every
// guild in the book, so the reference is taken only afterwards, and guild pointers obtained
// earlier are no longer valid. Fields not named in the initialiser keep their defaults, so a new
// guild starts at level 1 with empty funds.
GuildEntry& Guilds::Found(Character& master, const std::string& name) {
    auto& guilds = BookOf(server.roster).guilds;
    guilds.push_back({.gid = server.roster.NewId(), .name = name, .masterPid = master.pid});
    GuildEntry& guild = guilds.back();
    Enrol(guild, master, GR_MASTER);
    return guild;
}

// The broadcast goes out even for a character without a guild; it then carries the empty standing.
void Guilds::Announce(Player& player) {
    if (const GuildEntry* guild = GuildOf(player.character)) SendGuild(*guild, player.character.pid);
    world.Broadcast(player, RefreshInfo(player));
}

// --- The guild's goods ---

bool Guilds::IsGuildGoods(const TXGameTable::XML_Store_Goods& goods) {
    const int type = goods.store_type;
    return type == kMemberGoods || type == kMasterGoods || type == kCastleBuffGoods;
}

// Applicants are refused, and the guild's level binds the master too: goods of guild_level 5 stay
// closed to a level 3 guild. Meant for goods that pass IsGuildGoods, since every store type other
// than the members' is treated here as the master's alone.
bool Guilds::MayBuy(const Character& character, const TXGameTable::XML_Store_Goods& goods) {
    GuildEntry* guild = GuildOf(character);
    const GuildMemberEntry* member = guild ? guild->Member(character.pid) : nullptr;
    if (!member || IsApplicant(*member) || guild->level < goods.guild_level) return false;
    return goods.store_type == kMemberGoods || member->rank == GR_MASTER;
}

bool Guilds::IsPaidByGuild(const TXGameTable::XML_Store_Goods& goods) {
    return IsCastleBuff(goods) || goods.payment_type == "payt_guild_gold" || goods.payment_type == "payt_guild_dia";
}

bool Guilds::IsCastleBuff(const TXGameTable::XML_Store_Goods& goods) {
    return goods.store_type == kCastleBuffGoods;
}

// Whether the buyer may spend the guild's money is MayBuy's question, not asked here. A negative
// price is refused because subtracting it would raise the fund.
bool Guilds::PayFromFunds(Player& player, const TXGameTable::XML_Store_Goods& goods) {
    GuildEntry* guild = GuildOf(player.character);
    if (!guild || goods.price < 0) return false;
    // The castle test comes first, so a castle buff takes red diamonds even if its row says guild
    // gold. The reference below points into the record itself: with 500 gold and a price of 300
    // the guild keeps 200, the packet reports 200, and a second such purchase returns false.
    const bool isGold = !IsCastleBuff(goods) && goods.payment_type == "payt_guild_gold";
    int& fund = isGold ? guild->gold : guild->redDiamond;
    if (fund < goods.price) return false;
    fund -= goods.price;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(isGold ? GP_GOLD : GP_RED_DIAMOND).Int32(fund));
    return true;
}

// Follows each item of the goods to its use effect and from there to a buff. An item for which a
// link of that chain is missing is skipped, and the others still work.
void Guilds::GrantCastleBuff(Player& master, const TXGameTable::XML_Store_Goods& goods) {
    const GuildEntry* guild = GuildOf(master.character);
    if (!guild) return;
    for (const TXGameTable::XML_Store_Item& item : goods.Items()) {
        const auto elixir = Table<TXGameTable::XML_Item_Table>().Find(item.item_index);
        const auto use = elixir ? FirstRow(elixir->use_effect) : nullptr;
        const auto effect = use ? FirstRow(use->iut_buff) : nullptr;
        if (!effect) continue;
        for (const GuildMemberEntry& member : guild->members) {
            // Applicants are turned into a null player here, so they are passed over just like
            // members who are not in the world.
            Player* player = IsApplicant(member) ? nullptr : world.FindPlayer(member.pid);
            if (player) Get<Buffs>().Give(*player, effect->buff_index, effect->buff_level);
        }
    }
}

// --- Requests ---

void Guilds::Create(Player& player, PacketReader& request) {
    const std::string name = request.ReadString();
    Character& character = player.character;
    if (GuildOf(character)) return player.Send(Error(GE_ERROR_ALREADY_GUILD_JION));
    if (name.empty() || Find(name)) return player.Send(Error(GE_ERROR_NOTAVAILABLE_GUILD_NAME));
    if (character.standing.guildPenaltyTime > server.WireNow()) return;
    // Payment is the last check, so no earlier refusal costs the founder gold.
    if (!Get<Inventory>().Take(player, kGold, server.Constant("gct_general_3", 14))) return;

    const GuildEntry& guild = Found(character, name);
    // The record is sent before the GP_CREATE reply, so the client knows the guild by the time it
    // hears of the success.
    SendGuild(guild, character.pid);
    world.Broadcast(player, RefreshInfo(player));
    player.Send(Packet(G2C_GUILD).Byte(GP_CREATE).Int32(kCreated));
}

// A master invites a player in the world who is in no guild. A scripted player accepts at once, as it accepts a party.
void Guilds::Invite(Player& player, PacketReader& request) {
    const std::string name = request.ReadString();
    const GuildEntry* guild = MasteredBy(player.character);
    const Character* target = server.roster.Find(name);
    // The roster also knows characters who are not playing, hence the second lookup in the world.
    // A non-null invitee implies a non-null target, which is why the code below may dereference
    // target.
    Player* invitee = target ? world.FindPlayer(target->pid) : nullptr;
    if (!guild || !invitee) return;
    if (GuildOf(*target)) return player.Send(Error(GE_ERROR_ALREADY_GUILD_JION));
    if (invitee->IsScripted()) {
        // Feeds the answer in as a request from the scripted player, with the inviter's pid and 1
        // for yes, so AcceptInvite applies the same checks as to a client's answer.
        return server.Handle(*invitee, Packet(C2G_GUILD).Byte(GP_ACCEPT_INVITE).Int32(player.character.pid).Int32(1));
    }
    Tell(target->pid, Packet(G2C_GUILD)
                          .Byte(GP_INVITE)
                          .Int32(player.character.pid)
                          .String(player.character.name)
                          .Int32(guild->gid)
                          .String(guild->name));
}

// The invited player's answer goes back to the master; one who accepts joins as a knight while there is room.
void Guilds::AcceptInvite(Player& player, PacketReader& request) {
    const int inviter = request.ReadInt32();
    const int answer = request.ReadInt32();
    const Character* master = server.roster.Find(inviter);
    // The guild is found through the inviter at the time of the answer, so an inviter who has
    // since lost the mastership brings nobody in.
    GuildEntry* guild = master ? MasteredBy(*master) : nullptr;
    if (!guild) return;
    Character& character = player.character;
    // Sent before the answer is judged, so the master hears of a refusal as well; only the value 1
    // accepts.
    Tell(inviter, Packet(G2C_GUILD).Byte(GP_ACCEPT_INVITE).Int32(character.pid).String(character.name).Int32(answer));
    if (answer != 1 || GuildOf(character)) return;
    // Applicants take no seat: a list of 32 entries with 4 applicants counts as 28, which still
    // fits a capacity of 30.
    if (std::ranges::count_if(guild->members, std::not_fn(IsApplicant)) >= GuildCapacity(*guild)) {
        return player.Send(Error(GE_ERROR_MAX_MEMBER));
    }
    Enrol(*guild, character, GR_KNIGHT);
    AnnounceEntry(*guild, player, GP_JOIN_AUTO);
}

void Guilds::JoinRequest(Player& player, PacketReader& request) {
    const std::string name = request.ReadString();
    Character& character = player.character;
    GuildEntry* guild = Find(name);
    if (!guild) return player.Send(Error(GE_ERROR_NOT_FIND_GUILD));
    if (GuildOf(character)) return player.Send(Error(GE_ERROR_ALREADY_GUILD_JION));
    const auto members = static_cast<int>(std::ranges::count_if(guild->members, std::not_fn(IsApplicant)));
    // A full guild turns away applications too, not just automatic entries.
    if (members >= GuildCapacity(*guild)) return player.Send(Error(GE_ERROR_MAX_MEMBER));
    if (character.standing.guildPenaltyTime > server.WireNow()) return;

    // With the auto-join flag set the newcomer is a knight at once; otherwise it waits on the list
    // for JoinAccept. The rank and the news sent below must follow the same choice, as clients
    // take the entry's meaning from both.
    const bool isAutomatic = (guild->infoBit & GIF_AUTO_JOIN) != 0;
    Enrol(*guild, character, isAutomatic ? GR_KNIGHT : GR_JOIN_REQUEST);
    AnnounceEntry(*guild, player, isAutomatic ? GP_JOIN_AUTO : GP_JOIN_REQUEST);
}

// The newcomer learns its rank first, so that an applicant's client takes the member list as an applicant's; then
// every other member hears of the entry, as a knight who joined (`GP_JOIN_AUTO`) or an application (`GP_JOIN_REQUEST`).
void Guilds::AnnounceEntry(GuildEntry& guild, Player& player, int news) {
    const Character& character = player.character;
    // Enrol must have run before this call: Member returns null for a character who is not on the
    // list, and the result is dereferenced unchecked.
    const GuildMemberEntry& entry = *guild.Member(character.pid);
    world.Broadcast(player, RefreshInfo(player));
    SendGuild(guild, character.pid);
    for (const GuildMemberEntry& member : guild.members) {
        if (member.pid == character.pid) continue;
        // The member record precedes the news, so the client can already place the pid that the
        // news names.
        Tell(member.pid, MemberInfo(entry));
        Tell(member.pid, Packet(G2C_GUILD).Byte(news).Int32(character.pid).String(character.name));
    }
}

void Guilds::JoinRequestCancel(Player& player, PacketReader& request) {
    GuildEntry* guild = Find(request.ReadString());
    Character& character = player.character;
    const GuildMemberEntry* entry = guild ? guild->Member(character.pid) : nullptr;
    // A full member cannot slip out this way and avoid the penalty; that path is Quit.
    if (!entry || !IsApplicant(*entry)) return;
    // Told before the removal, while the applicant is still on the list and so hears the
    // confirmation itself. Remove then leaves the entry pointer invalid.
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_JOIN_REQUEST_CANCEL).Int32(character.pid));
    Remove(*guild, character, false);
    world.Broadcast(player, RefreshInfo(player));
}

void Guilds::JoinAccept(Player& player, PacketReader& request) {
    const int pid = request.ReadInt32();
    GuildEntry* guild = MasteredBy(player.character);
    GuildMemberEntry* entry = guild ? guild->Member(pid) : nullptr;
    Character* applicant = server.roster.Find(pid);
    if (!entry || !applicant || !IsApplicant(*entry)) return;
    // Counted again because the guild may have filled up since the application. The applicant is
    // not yet in the count: with a capacity of 30, 29 members let it in and 30 do not.
    if (static_cast<int>(std::ranges::count_if(guild->members, std::not_fn(IsApplicant))) >= GuildCapacity(*guild)) {
        return player.Send(Error(GE_ERROR_MAX_MEMBER));
    }
    entry->rank = GR_KNIGHT;
    // The rank lives in the entry and in the standing, so both are set. This works on the roster's
    // character, so an applicant can be accepted while away; only the broadcast below needs it in
    // the world.
    SetStanding(*applicant, guild, GR_KNIGHT);
    TellGuild(*guild, MemberInfo(*entry));
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_JOIN_ACCEPT).Int32(pid).Int32(0).String(applicant->name));
    if (Player* joined = world.FindPlayer(pid)) world.Broadcast(*joined, RefreshInfo(*joined));
}

void Guilds::Quit(Player& player, PacketReader&) {
    Character& character = player.character;
    GuildEntry* guild = GuildOf(character);
    // A master hands the guild over or dismisses it; an applicant withdraws.
    if (!guild || guild->masterPid == character.pid || IsApplicant(*guild->Member(character.pid))) return;
    // The one who quits is still on the list here and gets the packet too. Remove then starts the
    // rejoin penalty.
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_QUIT).Int32(character.pid));
    Remove(*guild, character, true);
    world.Broadcast(player, RefreshInfo(player));
}

void Guilds::Purge(Player& player, PacketReader& request) {
    const int pid = request.ReadInt32();
    GuildEntry* guild = MasteredBy(player.character);
    const GuildMemberEntry* entry = guild ? guild->Member(pid) : nullptr;
    Character* target = server.roster.Find(pid);
    if (!entry || !target || pid == player.character.pid) return;
    // Read before Remove, which erases the entry that this pointer leads to. Turning down an
    // applicant thus starts no penalty, while expelling a member does.
    const bool wasMember = !IsApplicant(*entry);
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_PURGE).Int32(pid));
    Remove(*guild, *target, wasMember);
    if (Player* purged = world.FindPlayer(pid)) world.Broadcast(*purged, RefreshInfo(*purged));
}

void Guilds::Dismiss(Player& player, PacketReader&) {
    Character& character = player.character;
    GuildEntry* guild = MasteredBy(character);
    // The master must be the last full member; waiting applicants do not hinder it.
    if (!guild || std::ranges::count_if(guild->members, std::not_fn(IsApplicant)) > 1) return;
    // Copied because the guild pointer cannot be relied on once the erase below has started moving
    // records.
    const int gid = guild->gid;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_DISMISS).Int32(gid));
    for (const GuildMemberEntry& member : std::vector(guild->members)) {
        // Applicants and characters who are not playing are cleared as well, through the roster.
        // No penalty is set, so the former master may found or join a guild at once.
        if (Character* other = server.roster.Find(member.pid)) SetStanding(*other, nullptr, GR_NONE);
    }
    std::erase_if(BookOf(server.roster).guilds, [gid](const GuildEntry& entry) { return entry.gid == gid; });
    world.Broadcast(player, RefreshInfo(player));
}

void Guilds::InfoBit(Player& player, PacketReader& request) {
    const int bits = request.ReadInt32();
    GuildEntry* guild = MasteredBy(player.character);
    if (!guild) return;
    // The whole value is replaced, so a client that changes one flag must send the others along.
    // JoinRequest reads its auto-join flag from here.
    guild->infoBit = bits;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_INFO_BIT).Int32(bits));
}

void Guilds::Mark(Player& player, PacketReader& request) {
    const int mark = request.ReadInt32();
    GuildEntry* guild = MasteredBy(player.character);
    if (!guild) return;
    guild->mark = mark;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_MARK).Int32(mark));
    // Each standing holds its own copy of the mark, and RefreshInfo reads that copy, so it has to
    // be renewed for each member, including those who are away, before the broadcast.
    for (const GuildMemberEntry& member : guild->members) {
        Character* other = server.roster.Find(member.pid);
        if (other) other->standing.guildMark = mark;
        if (Player* shown = world.FindPlayer(member.pid)) world.Broadcast(*shown, RefreshInfo(*shown));
    }
}

void Guilds::Authority(Player& player, PacketReader& request) {
    const int pid = request.ReadInt32();
    const int rank = request.ReadInt32();
    Character& master = player.character;
    GuildEntry* guild = MasteredBy(master);
    GuildMemberEntry* entry = guild ? guild->Member(pid) : nullptr;
    Character* target = server.roster.Find(pid);
    if (!entry || !target || IsApplicant(*entry) || pid == master.pid) return;
    // Relies on the rank values rising from knight to master. A request for the applicant's or the
    // empty rank ends here.
    if (rank < GR_KNIGHT || rank > GR_MASTER) return;
    entry->rank = rank;
    SetStanding(*target, guild, rank);
    // The new master is announced first, while the old one still holds the rank.
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_AUTHORITY).Int32(pid).Int32(rank));
    if (rank != GR_MASTER) return;
    // The mastership is held in masterPid, which MasteredBy reads, and in the rank, which MayBuy
    // reads. Both must move together, and the old master steps down to head knight so that one
    // member holds the rank.
    guild->masterPid = pid;
    guild->Member(master.pid)->rank = GR_HEAD_KNIGHT;
    SetStanding(master, guild, GR_HEAD_KNIGHT);
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_AUTHORITY).Int32(master.pid).Int32(GR_HEAD_KNIGHT));
}

void Guilds::Notice(Player& player, PacketReader& request) {
    const std::string text = request.ReadString();
    GuildEntry* guild = MasteredBy(player.character);
    if (!guild) return;
    guild->notice = text;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_NOTICE).String(text));
}

void Guilds::Introduction(Player& player, PacketReader& request) {
    const std::string text = request.ReadString();
    GuildEntry* guild = MasteredBy(player.character);
    if (!guild) return;
    guild->introduction = text;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_INTRODUCTION).String(text));
}

void Guilds::Ranking(Player& player, PacketReader&) {
    const auto ranked = Ranked();
    // The count is written before the entries and must equal the number that follow, so it is
    // capped first.
    const auto count = std::min<size_t>(ranked.size(), kListed);
    Packet packet(G2C_GUILD);
    packet.Byte(GP_REQUEST_RANKING_LIST).Byte(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) WriteSummary(packet, ranked[i].first, *ranked[i].second);
    player.Send(packet);
}

void Guilds::Search(Player& player, PacketReader& request) {
    const std::string words = ToLower(request.ReadString());
    std::vector<std::pair<int, const GuildEntry*>> found;
    // Walks the whole ranking, so each hit keeps its realm-wide place: matches in third and ninth
    // place are listed as 3 and 9, not 1 and 2. Empty search words find nothing rather than
    // everything.
    for (const auto& [place, guild] : Ranked()) {
        if (found.size() < kListed && !words.empty() && Contains(ToLower(guild->name), words)) {
            found.emplace_back(place, guild);
        }
    }
    Packet packet(G2C_GUILD);
    packet.Byte(GP_REQUEST_SERACH).Byte(static_cast<int>(found.size()));
    for (const auto& [place, guild] : found) WriteSummary(packet, place, *guild);
    player.Send(packet);
}

void Guilds::IntroductionOf(Player& player, PacketReader& request) {
    const int gid = request.ReadInt32();
    // The text is not part of a list summary, so clients ask for it guild by guild. An unknown gid
    // gets no answer.
    if (const GuildEntry* guild = Find(gid)) {
        player.Send(Packet(G2C_GUILD).Byte(GP_REQUEST_INTRODUCTION).Int32(gid).String(guild->introduction));
    }
}

// Once a day a member's attendance brings it the guild coins of the rules' constant, and the guild the experience of
// the next one. The day is the character's, so that leaving a guild, or dismissing and founding one again, does not
// pay it twice.
void Guilds::Attend(Player& player, PacketReader&) {
    GuildEntry* guild = GuildOf(player.character);
    GuildMemberEntry* member = guild ? guild->Member(player.character.pid) : nullptr;
    if (!member || IsApplicant(*member) || member->attendance != 0) return;
    std::string& day = player.character.standing.guildAttendanceDay;
    if (day == Today()) return;
    day = Today();
    member->attendance = 1;
    // The two rewards are independent: if either constant is missing or not positive, that reward
    // is skipped, while the attendance still counts and is announced.
    const auto rules = Table<XML_GameData_Table>().FindConstant("gct_general_3");
    if (rules && rules->Value(kAttendanceCoinsColumn) > 0) {
        Get<Inventory>().Give(player, kGuildCoin, rules->Value(kAttendanceCoinsColumn));
    }
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_ATTENDANCE).Int32(member->pid).Int32(member->attendance));
    const auto experience = Table<XML_GameData_Table>().FindConstant("gct_general_4");
    if (experience && experience->Value(kAttendanceExpColumn) > 0)
        GainExp(*guild, experience->Value(kAttendanceExpColumn));
}

// The donor pays; the guild gains funds and experience, and the donor's contribution grows.
void Guilds::Donate(Player& player, PacketReader& request) {
    const int index = request.ReadInt32();
    GuildEntry* guild = GuildOf(player.character);
    GuildMemberEntry* member = guild ? guild->Member(player.character.pid) : nullptr;
    const auto& rows = Table<XML_GameData_Table>().GuildDonations();
    const auto row = std::ranges::find(rows, index, &TXGameTable::XML_GameData_guild_donation_info::index);
    // The row is checked here because it is dereferenced from the next line on.
    if (!member || IsApplicant(*member) || row == rows.end()) return;
    const int currency = Get<Inventory>().CurrencyOf(row->pay_money_type);
    // Currency 0 means that the row's money type is not one the inventory knows. Nothing is
    // credited until the donor's payment has succeeded.
    if (currency == 0 || !Get<Inventory>().Take(player, currency, row->amount)) return;

    // The donor's contribution and the guild's experience grow by the same guild_exp: a row worth
    // 50 adds 50 to the weekly figure, 50 to the total and 50 to the guild.
    guild->gold += row->guild_gold;
    guild->redDiamond += row->guild_red_diamond;
    guild->point += row->guild_point;
    member->giveExpWeekly += row->guild_exp;
    member->giveExpTotal += row->guild_exp;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_GOLD).Int32(guild->gold));
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_RED_DIAMOND).Int32(guild->redDiamond));
    GainExp(*guild, row->guild_exp);
    TellGuild(*guild, Packet(G2C_GUILD)
                          .Byte(GP_GIVE_MEMBER_EXP)
                          .Int32(member->pid)
                          .Int32(member->giveExpWeekly)
                          .Int32(member->giveExpTotal));
    player.Send(Packet(G2C_GUILD).Byte(GP_DONATION).Int32(player.character.pid).Int32(index));
}

// The master and head knights raise a slot by one level with the guild's funds.
void Guilds::UpgradeBuff(Player& player, PacketReader& request) {
    const int slot = request.ReadInt32();
    const int level = request.ReadInt32();
    GuildEntry* guild = GuildOf(player.character);
    const GuildMemberEntry* member = guild ? guild->Member(player.character.pid) : nullptr;
    int* current = guild ? BuffLevel(*guild, slot) : nullptr;
    // The client names the level it wants, and it must be the next one: a slot at 2 accepts only
    // 3. A repeated request for 3 then finds the slot at 3 and is refused, so the guild does not
    // pay twice. The rank test relies on head knight and master being the highest values.
    if (!member || member->rank < GR_HEAD_KNIGHT || !current || level != *current + 1) return;
    const auto& rows = Table<XML_GameData_Table>().GuildBuffs();
    const auto row = std::ranges::find_if(
        rows, [&](const auto& buff) { return buff.buff_slot == slot && buff.buff_level == level; });
    if (row == rows.end() || guild->level < row->limit_level) return;
    // Both funds are checked before either is touched, so a refused upgrade leaves no half
    // payment.
    if (guild->gold < row->cost_upgrade_gold || guild->redDiamond < row->cost_upgrade_diamond) return;
    guild->gold -= row->cost_upgrade_gold;
    guild->redDiamond -= row->cost_upgrade_diamond;
    *current = level;
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_GOLD).Int32(guild->gold));
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_RED_DIAMOND).Int32(guild->redDiamond));
    TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_BUFF_UPGRADE).Int32(guild->gid).Int32(slot).Int32(level));
}

// A member buys the slot's buff of its current level for themself, with gold or guild coins.
void Guilds::BuyBuff(Player& player, PacketReader& request) {
    const int slot = request.ReadInt32();
    const int payment = request.ReadInt32();
    GuildEntry* guild = GuildOf(player.character);
    const GuildMemberEntry* member = guild ? guild->Member(player.character.pid) : nullptr;
    const int* level = guild ? BuffLevel(*guild, slot) : nullptr;
    // Level 0 is a slot the guild has not raised yet, so there is no buff to sell.
    if (!member || IsApplicant(*member) || !level || *level == 0) return;
    const auto& rows = Table<XML_GameData_Table>().GuildBuffs();
    const auto row = std::ranges::find_if(
        rows, [&](const auto& buff) { return buff.buff_slot == slot && buff.buff_level == *level; });
    if (row == rows.end()) return;
    // A payment kind other than these two counts as unpaid and takes nothing.
    const bool isPaid = payment == PAYT_GOLD         ? Get<Inventory>().Take(player, kGold, row->buy_gold)
                        : payment == PAYT_GUILD_COIN ? Get<Inventory>().Take(player, kGuildCoin, row->buy_guild_point)
                                                     : false;
    if (!isPaid) return;
    Get<Buffs>().Give(player, row->buff_index, *level);
    player.Send(Packet(G2C_GUILD).Byte(GP_BUY_BUFF).Int32(slot).Int32(*level).Int32(payment));
}

// --- Steps ---

// Experience counts within a level: what reaches the level's need carries over into the next, up to the highest.
void Guilds::GainExp(GuildEntry& guild, int exp) {
    // If level 1 needs 100 and level 2 needs 300, a guild at level 1 with 80 that gains 350 has
    // 430: it pays 100 and reaches level 2 with 330, then pays 300 and reaches level 3 with 30.
    // Members get GP_LEVEL twice and then one GP_EXP of 30.
    guild.exp += exp;
    const auto& levels = Table<XML_GameData_Table>().GuildLevels();
    const auto levelRow = [&](int level) {
        return std::ranges::find(levels, level, &TXGameTable::XML_GameData_guild_level_info::level);
    };
    // The row is looked up anew after each rise, since the need changes with the level. A missing
    // row or a need of zero ends the climb.
    for (auto row = levelRow(guild.level); row != levels.end() && row->exp > 0 && guild.exp >= row->exp;
         row = levelRow(guild.level)) {
        // At the highest level nothing is subtracted, so experience keeps piling up there and
        // still counts in Ranked.
        if (levelRow(guild.level + 1) == levels.end()) break;
        guild.exp -= row->exp;
        ++guild.level;
        TellGuild(guild, Packet(G2C_GUILD).Byte(GP_LEVEL).Int32(guild.level));
    }
    TellGuild(guild, Packet(G2C_GUILD).Byte(GP_EXP).Int32(guild.exp));
}

// Returns a pointer into the record, so that UpgradeBuff can write the new level through it.
int* Guilds::BuffLevel(GuildEntry& guild, int slot) {
    switch (slot) {
        case 1: return &guild.buff1;
        case 2: return &guild.buff2;
        case 3: return &guild.buff3;
        case 4: return &guild.buff4;
        default: return nullptr;
    }
}

// The pointers lead into the book, so the result must be used before a guild is added or removed.
std::vector<std::pair<int, const GuildEntry*>> Guilds::Ranked() const {
    std::vector<const GuildEntry*> guilds;
    for (const GuildEntry& guild : BookOf(server.roster).guilds) guilds.push_back(&guild);
    // Highest level first, then most experience. The negated gid makes the lower gid come first
    // among equals, which keeps the order fixed from call to call.
    std::ranges::stable_sort(guilds, std::greater(),
                             [](const GuildEntry* guild) { return std::tuple(guild->level, guild->exp, -guild->gid); });
    // Guilds of equal level and experience share a place, and the next place counts them all.
    const auto standing = [](const GuildEntry* guild) { return std::pair(guild->level, guild->exp); };
    std::vector<std::pair<int, const GuildEntry*>> ranked;
    for (size_t i = 0; i < guilds.size(); ++i) {
        // Guilds at (level 5, 900), (5, 900) and (4, 100) get the places 1, 1 and 3: a tie repeats
        // the previous place, and otherwise the place is the index plus one.
        const bool ties = i > 0 && standing(guilds[i]) == standing(guilds[i - 1]);
        ranked.emplace_back(ties ? ranked.back().first : static_cast<int>(i) + 1, guilds[i]);
    }
    return ranked;
}

void Guilds::WriteSummary(Packet& packet, int place, const GuildEntry& guild) const {
    const Character* master = server.roster.Find(guild.masterPid);
    // Applicants are left out of this count, unlike the one in Info.
    const auto members = std::ranges::count_if(guild.members, std::not_fn(IsApplicant));
    packet.Int32(guild.gid).Int32(place).String(guild.name).Int32(guild.masterPid).String(master ? master->name : "");
    packet.Int32(guild.level).Int32(guild.exp).Int32(guild.infoBit).Int32(static_cast<int>(members)).Int32(guild.mark);
}

// Decides by masterPid rather than by rank; the handlers reserved for the master all pass through
// here.
GuildEntry* Guilds::MasteredBy(const Character& character) {
    GuildEntry* guild = GuildOf(character);
    return guild && guild->masterPid == character.pid ? guild : nullptr;
}

// The text changes with the date of the server's clock, so a new attendance day begins at its
// midnight.
std::string Guilds::Today() const {
    return server.Now().ToString("yyyy-MM-dd");
}

// A level without a row gives 0, and then every join is refused, since the callers turn away once
// the count is at or above the capacity.
int Guilds::GuildCapacity(const GuildEntry& guild) const {
    for (const auto& row : Table<XML_GameData_Table>().GuildLevels()) {
        if (row.level == guild.level) return row.max_member;
    }
    return 0;
}

void Guilds::Enrol(GuildEntry& guild, Character& character, int rank) {
    // Takes the attendance over from the character's own day, so one who attended elsewhere today
    // enters the new guild marked as having done so.
    const int attendance = character.standing.guildAttendanceDay == Today() ? 1 : 0;
    // Does not look for an entry already there; the request handlers test GuildOf first. The push
    // may move the entries, so earlier member pointers become invalid.
    guild.members.push_back({.pid = character.pid, .rank = rank, .attendance = attendance});
    SetStanding(character, &guild, rank);
}

void Guilds::Remove(GuildEntry& guild, Character& character, bool penalise) {
    std::erase_if(guild.members, [&](const GuildMemberEntry& member) { return member.pid == character.pid; });
    SetStanding(character, nullptr, GR_NONE);
    // Create and JoinRequest refuse while this moment is ahead of the wire time. With a penalty of
    // one day, leaving at 1,000,000 blocks them until 1,086,400.
    if (penalise) character.standing.guildPenaltyTime = server.WireNow() + kPenaltyDays * kSecondsPerDay;
}

// Copies the guild's identity into the character, where RefreshInfo reads it; a null guild clears
// it. The penalty time and the attendance day are left alone, so both outlast the membership.
void Guilds::SetStanding(Character& character, const GuildEntry* guild, int rank) {
    Standing& standing = character.standing;
    standing.guildId = guild ? guild->gid : 0;
    standing.guildName = guild ? guild->name : "";
    standing.guildMark = guild ? guild->mark : 0;
    standing.guildRank = rank;
}

// The acting player is on the list too, and for requests such as InfoBit or Notice this is how it
// learns that the change was made.
void Guilds::TellGuild(const GuildEntry& guild, const Packet& packet) const {
    for (const GuildMemberEntry& member : guild.members) Tell(member.pid, packet);
}

// A packet for someone who is not in the world is dropped, not kept; OnStart sends the current
// state when that player returns.
void Guilds::Tell(int pid, const Packet& packet) const {
    if (Player* player = world.FindPlayer(pid)) player->Send(packet);
}

// The guild record comes first and the members after it, in list order.
void Guilds::SendGuild(const GuildEntry& guild, int pid) const {
    Tell(pid, Info(guild));
    for (const GuildMemberEntry& member : guild.members) Tell(pid, MemberInfo(member));
}

Packet Guilds::Info(const GuildEntry& guild) const {
    const Character* master = server.roster.Find(guild.masterPid);
    Packet packet(G2C_GUILD);
    packet.Byte(GP_INFO).Int32(guild.gid).String(guild.name).Int32(guild.masterPid).String(master ? master->name : "");
    // Applicants are counted here, so the number matches the member packets that SendGuild sends
    // next.
    packet.Int32(guild.level).Int32(guild.exp).Int32(guild.infoBit).Int32(static_cast<int>(guild.members.size()));
    packet.Int32(guild.mark).Int32(guild.point).Int32(guild.gold).Int32(guild.redDiamond);
    packet.Int32(guild.buff1).Int32(guild.buff2).Int32(guild.buff3).Int32(guild.buff4);
    return packet.String(guild.notice).String(guild.introduction);
}

Packet Guilds::MemberInfo(const GuildMemberEntry& member) const {
    // A pid that the roster no longer knows still yields a full packet, with an empty name, class
    // 0 and level 1, so the fields keep their places.
    const Character* character = server.roster.Find(member.pid);
    const bool isOnline = world.FindPlayer(member.pid) != nullptr;
    Packet packet(G2C_GUILD);
    packet.Byte(GP_MEMBER_INFO).Int32(member.pid).String(character ? character->name : "");
    packet.Int32(character ? character->pcClass : 0).Int32(character ? character->level : 1).Int32(0);
    packet.Int32(member.rank).Int32(member.attendance).Int32(member.giveExpWeekly).Int32(member.giveExpTotal);
    packet.Int32(isOnline ? 1 : 0).Long(character ? character->lastLogin : 0);
    return packet.Int32(0);
}

// Reads the standing and not the guild record, so SetStanding must have run before this is sent.
// It names the player by oid, where the other guild packets use the pid.
Packet Guilds::RefreshInfo(const Player& player) const {
    const Standing& standing = player.character.standing;
    return Packet(G2C_GUILD)
        .Byte(GP_REFRESH_INFO)
        .Int32(player.oid)
        .Int32(standing.guildId)
        .Int32(standing.guildMark)
        .String(standing.guildName)
        .Int32(standing.guildRank);
}

Packet Guilds::Error(int error) {
    return Packet(G2C_GUILD).Byte(GP_ERROR).Int32(error);
}

}  // namespace halcyra::sandbox
