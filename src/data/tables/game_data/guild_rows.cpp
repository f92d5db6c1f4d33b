#include "data/tables/game_data/guild_rows.h"

#include "base/describe.h"

namespace halcyra::TXGameTable {

void XML_GameData_guild_level_info::Describe(Type<XML_GameData_guild_level_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_guild_level_info::index);
    type.Field("level", &XML_GameData_guild_level_info::level);
    type.Field("exp", &XML_GameData_guild_level_info::exp);
    type.Field("max_member", &XML_GameData_guild_level_info::max_member);
}

void XML_GameData_guild_buff_info::Describe(Type<XML_GameData_guild_buff_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_guild_buff_info::index);
    type.Field("desc", &XML_GameData_guild_buff_info::desc);
    type.Field("ui_desc", &XML_GameData_guild_buff_info::ui_desc);
    type.Field("buff_slot", &XML_GameData_guild_buff_info::buff_slot);
    type.Field("buff_index", &XML_GameData_guild_buff_info::buff_index);
    type.Field("limit_level", &XML_GameData_guild_buff_info::limit_level);
    type.Field("buff_level", &XML_GameData_guild_buff_info::buff_level);
    type.Field("buff_time", &XML_GameData_guild_buff_info::buff_time);
    type.Numbered("attr_type_{0}", &XML_GameData_guild_buff_info::attr_type, 1);
    type.Numbered("attr_value_{0}", &XML_GameData_guild_buff_info::attr_value, 1);
    type.Field("cost_upgrade_diamond", &XML_GameData_guild_buff_info::cost_upgrade_diamond);
    type.Field("cost_upgrade_gold", &XML_GameData_guild_buff_info::cost_upgrade_gold);
    type.Field("buy_guild_point", &XML_GameData_guild_buff_info::buy_guild_point);
    type.Field("buy_gold", &XML_GameData_guild_buff_info::buy_gold);
    type.Field("icon_name", &XML_GameData_guild_buff_info::icon_name);
}

void XML_GameData_guild_donation_info::Describe(Type<XML_GameData_guild_donation_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_guild_donation_info::index);
    type.Field("pay_money_type", &XML_GameData_guild_donation_info::pay_money_type);
    type.Field("amount", &XML_GameData_guild_donation_info::amount);
    type.Field("guild_exp", &XML_GameData_guild_donation_info::guild_exp);
    type.Field("guild_point", &XML_GameData_guild_donation_info::guild_point);
    type.Field("guild_red_diamond", &XML_GameData_guild_donation_info::guild_red_diamond);
    type.Field("guild_gold", &XML_GameData_guild_donation_info::guild_gold);
}

void XML_GameData_castle_info::Describe(Type<XML_GameData_castle_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_castle_info::index);
    type.Field("castle_id", &XML_GameData_castle_info::castle_id);
    type.Field("map_index", &XML_GameData_castle_info::map_index);
    type.Field("npc_index", &XML_GameData_castle_info::npc_index);
    type.Field("offense_start_x", &XML_GameData_castle_info::offense_start_x);
    type.Field("offense_start_y", &XML_GameData_castle_info::offense_start_y);
    type.Field("defense_start_x", &XML_GameData_castle_info::defense_start_x);
    type.Field("defense_start_y", &XML_GameData_castle_info::defense_start_y);
    type.Field("bid_from_wday", &XML_GameData_castle_info::bid_from_wday);
    type.Field("bid_from_hour", &XML_GameData_castle_info::bid_from_hour);
    type.Field("bid_from_min", &XML_GameData_castle_info::bid_from_min);
    type.Field("bid_to_wday", &XML_GameData_castle_info::bid_to_wday);
    type.Field("bid_to_hour", &XML_GameData_castle_info::bid_to_hour);
    type.Field("bid_to_min", &XML_GameData_castle_info::bid_to_min);
    type.Field("war_ready_from_wday", &XML_GameData_castle_info::war_ready_from_wday);
    type.Field("war_ready_from_hour", &XML_GameData_castle_info::war_ready_from_hour);
    type.Field("war_ready_from_min", &XML_GameData_castle_info::war_ready_from_min);
    type.Field("war_ready_to_wday", &XML_GameData_castle_info::war_ready_to_wday);
    type.Field("war_ready_to_hour", &XML_GameData_castle_info::war_ready_to_hour);
    type.Field("war_ready_to_min", &XML_GameData_castle_info::war_ready_to_min);
    type.Field("war_from_wday", &XML_GameData_castle_info::war_from_wday);
    type.Field("war_from_hour", &XML_GameData_castle_info::war_from_hour);
    type.Field("war_from_min", &XML_GameData_castle_info::war_from_min);
    type.Field("war_to_wday", &XML_GameData_castle_info::war_to_wday);
    type.Field("war_to_hour", &XML_GameData_castle_info::war_to_hour);
    type.Field("war_to_min", &XML_GameData_castle_info::war_to_min);
    type.Numbered("reward_item_index_{0}", &XML_GameData_castle_info::reward_item_index, 1);
    type.Numbered("reward_item_num_{0}", &XML_GameData_castle_info::reward_item_num, 1);
    type.Field("reward_buff_index", &XML_GameData_castle_info::reward_buff_index);
    type.Field("reward_buff_level", &XML_GameData_castle_info::reward_buff_level);
    type.Numbered("lose_reward_item_index_{0}", &XML_GameData_castle_info::lose_reward_item_index, 1);
    type.Numbered("lose_reward_item_num_{0}", &XML_GameData_castle_info::lose_reward_item_num, 1);
}

void XML_GameData_castle_object_info::Describe(Type<XML_GameData_castle_object_info>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_GameData_castle_object_info::index);
    type.Field("castle_id", &XML_GameData_castle_object_info::castle_id);
    type.Field("castle_object_id", &XML_GameData_castle_object_info::castle_object_id);
    type.Field("map_index", &XML_GameData_castle_object_info::map_index);
    type.Field("npc_index", &XML_GameData_castle_object_info::npc_index);
    type.Field("pos_x", &XML_GameData_castle_object_info::pos_x);
    type.Field("pos_y", &XML_GameData_castle_object_info::pos_y);
    type.Field("dir", &XML_GameData_castle_object_info::dir);
    type.Field("dead_respawn_time", &XML_GameData_castle_object_info::dead_respawn_time);
    type.Field("obj_type", &XML_GameData_castle_object_info::obj_type);
}

}  // namespace halcyra::TXGameTable
