/*
 * Sets the index of a rune or counter and copies the fixed values of the matching table row next
 * to it.
 */
#include "data/records/progress_records.h"

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"

namespace halcyra {

void RuneData::SetIndex(int index) {
    index_ = index;
    const auto row = FindRow(GetTable<XML_GameData_Table>()->RuneLevels(), &XML_GameData_rune_info::rune_index, index);
    if (row) rune_type = row->rune_type;
}

void EtcpCountData::SetIndex(int index) {
    index_ = index;
    const auto row = FindRow(GetTable<XML_GameData_Table>()->Counters(), &XML_GameData_etc_count_info::index, index);
    // Without a row the earlier rules stay, which are zeros on a new record. The running cur_count
    // and time are left alone either way.
    if (!row) return;

    max_count = row->max_count;
    reset_cycle_type = row->reset_cycle_type;
    cool_time = row->cool_time;
    value_1 = row->value_1;
    value_2 = row->value_2;
    value_3 = row->value_3;
    client_update = row->client_update;
}

}  // namespace halcyra
