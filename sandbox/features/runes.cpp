// Runes: a raise by one level costs the gold and the material of the next level's row, whatever comes of it, and
// succeeds by that row's chance. The stacks that the client names must hold the material; worn or locked ones do not.
#include "sandbox/features/runes.h"

#include <map>
#include <set>
#include <vector>

#include "data/tables/game_data_table.h"
#include "net/protocol/item_codes.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_rune_info;
using TXGameTable::XML_GameData_rune_typeinfo;
using TXGameTable::XML_GameData_Table;

// The row's chance is multiplied by this before the roll, so a row value of 0.25 reaches Chance as
// 25.
constexpr int kPercent = 100;

struct RuneEntry {
    int index = 0;
    int level = 0;

    static void Describe(Type<RuneEntry>& type) {
        type.Field("index", &RuneEntry::index);
        type.Field("level", &RuneEntry::level);
    }
};

// Holds at most one entry per rune index, since Raise and GiveRune both look an index up before
// they append it.
struct RuneBook {
    std::vector<RuneEntry> runes;

    static void Describe(Type<RuneBook>& type) { type.Field("runes", &RuneBook::runes); }

    // The pointer leads into the vector, so it must not be kept across a push_back. Null means the
    // rune was never raised.
    RuneEntry* Find(int index) {
        const auto found = std::ranges::find(runes, index, &RuneEntry::index);
        return found != runes.end() ? &*found : nullptr;
    }
};

class Runes final : public Feature {
public:
    explicit Runes(GameServer& gameServer) : Feature(gameServer) { On(C2G_RUNE, RUNEP_LEVEL_UP, &Runes::Raise); }

    // The insert succeeds once per stay, so a repeated start sends nothing. OnLeave erases the
    // entry, and the next start sends the whole list again.
    void OnStart(Player& player) override {
        if (!listed_.insert(&player).second) return;
        for (const RuneEntry& rune : BookOf(player).runes) Tell(player, RUNEP_LOAD, rune);
        player.Send(Packet(G2C_RUNE).Byte(RUNEP_LOAD_COMPLETE));
    }

    void OnLeave(Player& player) override { listed_.erase(&player); }

    // Each rune gives the stats of the row of the level it has reached, and each type the stats of every bonus row
    // whose level the summed levels of its runes have reached.
    void AddStats(Character& character, Stats& stats) override {
        // Levels are summed by rune type: two runes of one type at levels 3 and 4 give 7, which
        // earns that type's bonus rows at 5 and at 7 together, but not one at 10.
        std::map<int, int> typeLevels;
        for (const RuneEntry& rune : character.records.Get<RuneBook>().runes) {
            const XML_GameData_rune_info* row = RowOf(rune.index, rune.level);
            // A rune whose level has no row gives no stats and adds nothing to its type's sum
            // either.
            if (!row) continue;
            AddRow(*row, stats);
            typeLevels[row->rune_type] += rune.level;
        }
        for (const XML_GameData_rune_typeinfo& bonus : Table<XML_GameData_Table>().RuneTypes()) {
            const auto reached = typeLevels.find(bonus.rune_type);
            if (reached != typeLevels.end() && reached->second >= bonus.rune_type_level) AddRow(bonus, stats);
        }
    }

private:
    // Types and values are paired by position, so a row needs a value for each of its types.
    static void AddRow(const auto& row, Stats& stats) {
        for (size_t stat = 0; stat < row.attr_type.size(); ++stat) stats.Add(row.attr_type[stat], row.attr_value[stat]);
    }

    static RuneBook& BookOf(Player& player) { return player.character.records.Get<RuneBook>(); }

    static void Tell(Player& player, RUNE_PROTOCOL code, const RuneEntry& rune) {
        player.Send(Packet(G2C_RUNE).Byte(code).Int32(rune.index).Int32(rune.level));
    }

    const XML_GameData_rune_info* RowOf(int runeIndex, int level) const {
        const auto& rows = Table<XML_GameData_Table>().RuneLevels();
        const auto found = std::ranges::find_if(rows, [&](const XML_GameData_rune_info& row) {
            return row.rune_index == runeIndex && row.rune_level == level;
        });
        return found != rows.end() ? &*found : nullptr;
    }

    void Raise(Player& player, PacketReader& request) {
        const int runeIndex = request.ReadInt32();
        const int nextLevel = request.ReadInt32();
        const int stackCount = request.ReadByte();
        std::vector<std::pair<Item*, int>> stacks;
        for (int stack = 0; stack < stackCount; ++stack) {
            // Read in its own statement because the reference comes before the count in the
            // packet. A reference that finds no item is kept as null, for Covers to refuse.
            Item* item = Inventory::ReadReference(player, request);
            stacks.emplace_back(item, request.ReadInt32());
        }
        RuneBook& book = BookOf(player);
        const RuneEntry* owned = book.Find(runeIndex);
        const int level = owned ? owned->level : 0;
        const XML_GameData_rune_info* row = RowOf(runeIndex, nextLevel);
        // Nothing has been spent yet, so a refusal here costs nothing. Only the very next level
        // passes: a rune at 4 accepts 5, and the same request sent again after a success fails, as
        // the rune is then at 5. A level past the last row ends here too.
        if (!row || nextLevel != level + 1 || !Covers(stacks, *row)) return;
        // Comes after the other checks because it takes the gold, and nothing below refuses the
        // request any more.
        if (!Get<Inventory>().Take(player, kGold, row->gold_for_levelup)) return;
        // By the stacks' numbers, since using up a stack moves the others.
        std::vector<std::pair<int64_t, int>> spent;
        for (const auto& [item, count] : stacks) spent.emplace_back(item->uid, count);
        // Stacks are used in the order named until the need is met: for 5 pieces from counts of 3
        // and 4, it takes 3 and then 2.
        int left = row->item_num_for_levelup;
        for (const auto& [uid, count] : spent) {
            auto& items = player.character.items;
            const auto item = std::ranges::find(items, uid, &Item::uid);
            const int taken = std::min(left, count);
            if (item == items.end() || taken <= 0) continue;
            Get<Inventory>().Consume(player, *item, taken);
            left -= taken;
        }
        const bool isRaised = server.Chance(row->prob_for_levelup * kPercent);
        if (isRaised) {
            // Appending may move the entries, so the new one is fetched from the vector
            // afterwards. From here on, owned only tells whether the rune existed before this
            // raise.
            RuneEntry* rune = book.Find(runeIndex);
            if (!rune) {
                book.runes.push_back({.index = runeIndex});
                rune = &book.runes.back();
            }
            rune->level = nextLevel;
            Tell(player, owned ? RUNEP_UPDATE : RUNEP_INSERT, *rune);
            // Must follow the new level, which AddStats reads from the book. A failed raise
            // changes no stats and needs no refresh.
            Get<Attributes>().Refresh(player);
        }
        // Sent after success and failure alike, with the level asked for rather than the level
        // held; the last number tells which it was. Refused requests got no answer.
        player.Send(Packet(G2C_RUNE).Byte(RUNEP_LEVEL_UP).Int32(runeIndex).Int32(nextLevel).Int32(isRaised ? 1 : 0));
    }

    // The named stacks are the material's own, free to spend, and hold what the level asks for.
    static bool Covers(const std::vector<std::pair<Item*, int>>& stacks, const XML_GameData_rune_info& row) {
        std::set<const Item*> seen;
        int held = 0;
        for (const auto& [item, count] : stacks) {
            if (!item || item->index != row.item_index_for_levelup || count <= 0 || count > item->count) return false;
            // A stack named twice would be counted twice: 5 pieces would pass for 10. The set
            // refuses the second mention.
            if (item->inventory != IT_BASE || (item->bits & IB_LOCKED) != 0 || !seen.insert(item).second) return false;
            held += count;
        }
        return held >= row.item_num_for_levelup;
    }

    // Players already sent their runes. The pointers serve as keys and are not followed.
    std::set<const Player*> listed_;
};

const Registration<Runes> kRunes;

}  // namespace

int RuneLevel(Character& character, int runeIndex) {
    const RuneEntry* rune = character.records.Get<RuneBook>().Find(runeIndex);
    return rune ? rune->level : 0;
}

// Neither checks the rune tables nor tells the client nor refreshes stats. It overwrites an
// existing level, even with a lower one.
void GiveRune(Character& character, int runeIndex, int level) {
    RuneBook& book = character.records.Get<RuneBook>();
    if (RuneEntry* rune = book.Find(runeIndex)) {
        rune->level = level;
        return;
    }
    book.runes.push_back({.index = runeIndex, .level = level});
}

}  // namespace halcyra::sandbox
