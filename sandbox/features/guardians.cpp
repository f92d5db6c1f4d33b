// Guardians: a card registers the guardian that it names once; pieces raise a guardian's level, one point of
// experience each, up to level 30; a guardian of level 30 is graded up into the guardian that its row names, for the
// pieces that its grade costs, and the guardian graded up stays in the collection; a summon costs a ticket and keeps
// the guardian out for a while, after which it leaves and the client may ask for it again.
#include "sandbox/features/guardians.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "data/tables/game_data_table.h"
#include "data/tables/guardian_table.h"
#include "net/protocol/item_codes.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/bag.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_Table;
using TXGameTable::XML_Guardian_Table;

constexpr int kMaxLevel = 30;
constexpr int kTopGrade = 6;
// How long a ticket keeps a guardian out.
constexpr double kOutSeconds = 600;
// Its time ran out: the client may summon it again.
constexpr uint8_t kMaySummonAgain = 1;
constexpr std::string_view kPiece = "isc_guardian_piece";
constexpr std::string_view kTicket = "isc_guardian_summon_ticket";

struct GuardianEntry {
    int index = 0;
    int level = 1;
    int exp = 0;

    static void Describe(Type<GuardianEntry>& type) {
        type.Field("index", &GuardianEntry::index);
        type.Field("level", &GuardianEntry::level);
        type.Field("exp", &GuardianEntry::exp);
    }
};

struct GuardianBook {
    std::vector<GuardianEntry> guardians;

    static void Describe(Type<GuardianBook>& type) { type.Field("guardians", &GuardianBook::guardians); }

    GuardianEntry* Find(int index) {
        const auto found = std::ranges::find(guardians, index, &GuardianEntry::index);
        return found != guardians.end() ? &*found : nullptr;
    }
};

GuardianBook& BookOf(Character& character) {
    return character.records.Get<GuardianBook>();
}

// Stacks that a request names, with the count it takes of each.
using Stacks = std::vector<std::pair<Item*, int>>;

class Guardians final : public Feature {
public:
    explicit Guardians(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_GUARDIAN, GDP_LEVEL_UP, &Guardians::LevelUp);
        On(C2G_GUARDIAN, GDP_GRADE_UP, &Guardians::GradeUp);
        On(C2G_GUARDIAN, GDP_SUMMON_GUARDIAN, &Guardians::Summon);
    }

    void Connect() override {
        Get<Bag>().AddUse("isc_guardian_card", [this](Player& player, const XML_Item& card) {
            const auto use = FirstRow(card.use_effect);
            const auto effect = use ? FirstRow(use->iut_guardian_card) : nullptr;
            return effect && Register(player, effect->guardian_index);
        });
    }

    void OnStart(Player& player) override {
        if (!listed_.insert(&player).second) return;
        for (const GuardianEntry& guardian : BookOf(player.character).guardians) Tell(player, GDP_LOAD, guardian);
        player.Send(Packet(G2C_GUARDIAN).Byte(GDP_LOAD_COMPLETE));
    }

    // A guardian does not wait for its player to come back.
    void OnLeave(Player& player) override {
        listed_.erase(&player);
        outUntil_.erase(&player);
        player.character.standing.guardian = 0;
        player.character.standing.guardianLevel = 0;
    }

    // Each complete collection lends its bonuses to the character's stats.
    void AddStats(Character& character, Stats& stats) override {
        GuardianBook& book = BookOf(character);
        for (const auto& row : Table<XML_GameData_Table>().GuardianCollections()) {
            const bool complete = std::ranges::all_of(
                row.guardian_index, [&](int guardian) { return guardian == 0 || book.Find(guardian); });
            if (!complete) continue;
            for (size_t bonus = 0; bonus < row.attr_type.size(); ++bonus) {
                stats.Add(row.attr_type[bonus], row.attr_value[bonus]);
            }
        }
    }

    void OnTick() override {
        for (auto out = outUntil_.begin(); out != outUntil_.end();) {
            Player& player = *out->first;
            if (server.Seconds() < out->second) {
                ++out;
                continue;
            }
            out = outUntil_.erase(out);
            Dismiss(player, kMaySummonAgain);
        }
    }

private:
    static void Tell(Player& player, GUARDIAN_PROTOCOL code, const GuardianEntry& guardian) {
        player.Send(Packet(G2C_GUARDIAN).Byte(code).Int32(guardian.index).Int32(guardian.level).Int32(guardian.exp));
    }

    bool Register(Player& player, int guardianIndex) {
        GuardianBook& book = BookOf(player.character);
        if (!Table<XML_Guardian_Table>().Find(guardianIndex) || book.Find(guardianIndex)) return false;
        book.guardians.push_back({.index = guardianIndex});
        Tell(player, GDP_INSERT, book.guardians.back());
        Get<Attributes>().Refresh(player);
        return true;
    }

    // The total experience at which a guardian of that grade completes that level; 0 without a row.
    int Threshold(int grade, int level) const {
        for (const auto& row : Table<XML_GameData_Table>().GuardianLevels()) {
            if (row.grade == grade && row.level == level) return row.exp;
        }
        return 0;
    }

    // The named stacks are pieces, free to spend, each named once, and hold what is asked of them.
    Stacks ReadPieces(Player& player, PacketReader& request) const {
        const int stackCount = request.ReadByte();
        Stacks stacks;
        std::set<const Item*> seen;
        bool isSound = true;
        for (int stack = 0; stack < stackCount; ++stack) {
            Item* item = Inventory::ReadReference(player, request);
            const int count = request.ReadInt32();
            isSound = isSound && item && Get<Inventory>().RowOf(item->index).sub_type == kPiece && count > 0 &&
                      count <= item->count && item->inventory == IT_BASE && (item->bits & IB_LOCKED) == 0 &&
                      seen.insert(item).second;
            stacks.emplace_back(item, count);
        }
        if (!isSound) stacks.clear();
        return stacks;
    }

    static int Total(const Stacks& stacks) {
        int total = 0;
        for (const auto& [item, count] : stacks) total += count;
        return total;
    }

    // By the stacks' numbers, since using up a stack moves the others.
    void Spend(Player& player, const Stacks& stacks, int pieces) {
        std::vector<std::pair<int64_t, int>> spent;
        for (const auto& [item, count] : stacks) spent.emplace_back(item->uid, count);
        for (const auto& [uid, count] : spent) {
            const int taken = std::min(pieces, count);
            Item* item = Inventory::Find(player.character, uid);
            if (!item || taken <= 0) continue;
            Get<Inventory>().Consume(player, *item, taken);
            pieces -= taken;
        }
    }

    // The level and experience that the pieces lead to are the server's own; the client's sum is not taken on trust.
    void LevelUp(Player& player, PacketReader& request) {
        const int guardianIndex = request.ReadInt32();
        request.ReadInt32();  // the level the client expects
        request.ReadInt32();  // and the experience
        const Stacks stacks = ReadPieces(player, request);
        GuardianEntry* guardian = BookOf(player.character).Find(guardianIndex);
        const auto row = Table<XML_Guardian_Table>().Find(guardianIndex);
        if (!guardian || !row || stacks.empty() || guardian->level >= kMaxLevel) return;

        const int start = Threshold(row->grade, guardian->level - 1) + guardian->exp;
        const int missing = std::max(0, Threshold(row->grade, kMaxLevel - 1) - start);
        const int pieces = std::min(Total(stacks), missing);
        if (pieces <= 0) return;
        Spend(player, stacks, pieces);

        const int total = start + pieces;
        int level = 1;
        while (level < kMaxLevel && total >= Threshold(row->grade, level)) ++level;
        guardian->level = level;
        guardian->exp = level < kMaxLevel ? total - Threshold(row->grade, level - 1) : 0;
        Tell(player, GDP_LEVEL_UP, *guardian);
    }

    int GradeUpCost(int grade) const {
        int cost = -1;
        for (const auto& row : Table<XML_GameData_Table>().GuardianGrades()) {
            if (row.grade == grade) cost = row.guardian_gradeup_cost_guardian_piece;
        }
        return cost;
    }

    void GradeUp(Player& player, PacketReader& request) {
        const int guardianIndex = request.ReadInt32();
        const Stacks stacks = ReadPieces(player, request);
        GuardianBook& book = BookOf(player.character);
        const GuardianEntry* guardian = book.Find(guardianIndex);
        const auto row = Table<XML_Guardian_Table>().Find(guardianIndex);
        if (!guardian || !row || guardian->level < kMaxLevel || row->grade >= kTopGrade) return;
        const int next = row->gradeup_guardian_index;
        const int cost = GradeUpCost(row->grade);
        if (!Table<XML_Guardian_Table>().Find(next) || book.Find(next) || cost < 0 || Total(stacks) < cost) return;
        Spend(player, stacks, cost);
        book.guardians.push_back({.index = next});
        Tell(player, GDP_INSERT, book.guardians.back());
        player.Send(Packet(G2C_GUARDIAN).Byte(GDP_GRADE_UP).Int32(guardianIndex));
        Get<Attributes>().Refresh(player);
    }

    Item* Ticket(Character& character) const {
        const auto ticket = std::ranges::find_if(character.items, [&](const Item& item) {
            return item.inventory == IT_BASE && Get<Inventory>().RowOf(item.index).sub_type == kTicket;
        });
        return ticket != character.items.end() ? &*ticket : nullptr;
    }

    // A guardian that is out already is not summoned again; another one takes its place.
    void Summon(Player& player, PacketReader& request) {
        const int guardianIndex = request.ReadInt32();
        Standing& standing = player.character.standing;
        const GuardianEntry* guardian = BookOf(player.character).Find(guardianIndex);
        Item* ticket = Ticket(player.character);
        if (!guardian || !ticket || standing.guardian == guardianIndex || player.IsDead()) return;
        Get<Inventory>().Consume(player, *ticket, 1);
        standing.guardian = guardianIndex;
        standing.guardianLevel = guardian->level;
        outUntil_[&player] = server.Seconds() + kOutSeconds;
        Packet created(G2C_GUARDIAN);
        created.Byte(GDP_CREATE_GUARDIAN).Int32(player.character.pid).Int32(guardianIndex).Int32(guardian->level);
        world.Broadcast(player, created);
    }

    void Dismiss(Player& player, uint8_t summonAgain) {
        Standing& standing = player.character.standing;
        if (standing.guardian == 0) return;
        Packet removed(G2C_GUARDIAN);
        removed.Byte(GDP_REMOVE_GUARDIAN).Int32(player.character.pid).Int32(standing.guardian).Byte(summonAgain);
        standing.guardian = 0;
        standing.guardianLevel = 0;
        world.Broadcast(player, removed);
    }

    std::set<const Player*> listed_;
    std::map<Player*, double> outUntil_;
};

const Registration<Guardians> kGuardians;

}  // namespace

int GuardianLevel(Character& character, int guardianIndex) {
    const GuardianEntry* guardian = BookOf(character).Find(guardianIndex);
    return guardian ? guardian->level : 0;
}

int GuardianExp(Character& character, int guardianIndex) {
    const GuardianEntry* guardian = BookOf(character).Find(guardianIndex);
    return guardian ? guardian->exp : 0;
}

void AddGuardian(Character& character, int guardianIndex, int level, int exp) {
    GuardianBook& book = BookOf(character);
    if (!book.Find(guardianIndex)) book.guardians.push_back({.index = guardianIndex, .level = level, .exp = exp});
}

}  // namespace halcyra::sandbox
