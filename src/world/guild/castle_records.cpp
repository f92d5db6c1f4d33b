/*
 * Orders a castle's bids and ranks, and fills an object's type and id from the table.
 */
#include "world/guild/castle_records.h"

#include <algorithm>

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"

namespace halcyra {

void CastleData::SortLists() {
    std::ranges::stable_sort(BidList, [](const Castle_BidData& a, const Castle_BidData& b) {
        // Of equal bids, the one registered earlier comes first.
        return a.guild_Gold != b.guild_Gold ? a.guild_Gold > b.guild_Gold : a.registerTime < b.registerTime;
    });
    for (size_t i = 0; i < BidList.size(); ++i) {
        // Ties share a rank and the next one skips: 500, 500 and 300 gold rank 1, 1 and 3.
        const bool isTie = i > 0 && BidList[i].guild_Gold == BidList[i - 1].guild_Gold;
        BidList[i].Rank = isTie ? BidList[i - 1].Rank : static_cast<int>(i) + 1;
    }
    std::ranges::stable_sort(RankList, std::greater(), &Castle_RankData::score);
}

void Castle_ObjectData::SetObjIndex(int index) {
    index_ = index;
    const auto row =
        FindRow(GetTable<XML_GameData_Table>()->CastleObjects(), &XML_GameData_castle_object_info::index, index);
    // An unknown index is kept, with type and id unchanged.
    if (!row) return;
    obj_type = static_cast<CASTLE_OBJECT_TYPE>(row->obj_type);
    castle_object_id_str = row->castle_object_id;
}

}  // namespace halcyra
