/*
 * Puts plain bodies and items on a player's models, in every case through `EquipItem` of an
 * `ItemData` whose `playerData` is the player. Items go on the world model with the record passed
 * in and on a screen with a short-lived copy, while the plain body gets a temporary record for
 * either model.
 */
#include "world/avatar/outfit.h"

#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"

namespace halcyra {
namespace {

// An item's own record holds the models in the world, so a screen gets a record of its own.
void ShowOnScreen(const Shared<PlayerData>& player, Ref<Node> screenModel, const ItemData& item) {
    // The constructor is given the index alone, so the enchant level and the owner must be set
    // before equipping.
    ItemData copy(item.index());
    copy.itemEnchat_Level = item.itemEnchat_Level;
    copy.playerData = player;
    copy.EquipItem(screenModel, player->activeItemList, true, true);
}

// The plain body is worn like a costume.
void WearPlainBody(const Shared<PlayerData>& player, Ref<Node> model, bool isUI) {
    ItemData body;
    body.path1 = PlainBodyPath(*player);
    body.maintype = INVEN_TAB_TYPE::COSTUME;
    body.sub_type = "isc_costume";
    body.playerData = player;
    // A class and race without a row leave the model as it is.
    if (!body.path1.empty()) body.EquipItem(model, player->activeItemList, false, isUI);
}

}  // namespace

std::string PlainBodyPath(const PlayerData& player) {
    const auto row = GetTable<XML_Char_Table>()->Find(player.charType.byClass, player.charType.byRace);
    return row ? row->path : "";
}

void ShowWorn(const Shared<PlayerData>& player, Ref<Node> worldModel, ItemData& item) {
    item.EquipItem(worldModel, player->activeItemList, false, false);
    ShowOnScreen(player, player->gameObject, item);
}

void ShowPlainBody(const Shared<PlayerData>& player, Ref<Node> worldModel) {
    WearPlainBody(player, worldModel, false);
    WearPlainBody(player, player->gameObject, true);
}

void RestoreOutfit(const Shared<PlayerData>& player, Ref<Node> screenModel) {
    // The body goes on first; put on last, it would be equipped over a worn costume.
    WearPlainBody(player, screenModel, true);
    for (const Shared<ItemData>& worn : player->activeItemList) ShowOnScreen(player, screenModel, *worn);
}

}  // namespace halcyra
