// The guild window's buff page: the guild's four buff slots, which the master and head knights upgrade with guild
// funds and every member buys for themself with gold or guild points.
#pragma once

#include "data/tables/game_data/guild_rows.h"
#include "ui/screens/common/row_list.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Sprite;

class UIGuildBuffListItem : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildBuffListItem>& type);

    void setData(int slotnum, int buff_level);
    void buyGoldBuff();
    void buyPointBuff();
    void sendBuyBuffGold();
    void sendBuyBuffPoint();
    void upgradeBuff();
    void sendUpgradeBuff();

    Ref<Label> nameLabel;
    Ref<Label> infoLabel;
    Ref<Label> nextinfoLabel;
    Ref<Label> effectLabel;
    Ref<Sprite> icon;
    Ref<Node> upBtn;
    Ref<Label> upGoldCostLabel;
    Ref<Label> upRedCostLabel;
    Ref<Node> payRoot;
    Ref<Label> payGoldLabel;
    Ref<Label> payPointLabel;
    Ref<Node> onlyUpBtn;
    Ref<Label> onlyupGoldCostLabel;
    Ref<Label> onlyupRedCostLabel;
    Ref<Node> onlyBuy;
    Ref<Label> onlyPayGoldLabel;
    Ref<Label> onlyPayPointLabel;
    int slotNum = 0;
    int curBuff_level = 0;
    int costGold = 0;
    int costPoint = 0;
    int costUpGold = 0;
    int costUpRed = 0;
    Row<TXGameTable::XML_GameData_guild_buff_info> currBuffinfo;
    Row<TXGameTable::XML_GameData_guild_buff_info> upgradeinfo;

private:
    void AskToBuy(std::string_view currency, int price, std::string_view callback);
};

class UIGuildBuffList : public Component {
public:
    static void Describe(Type<UIGuildBuffList>& type);

    static constexpr int kSlots = 4;

    // Draws the four slots with the guild's levels.
    void setData();

    Ref<Grid> listGrid;
    RowList<UIGuildBuffListItem> gbuffitemList{UI_TYPE::GUILDBUFFLISTITEM, listGrid};

private:
    void OnShow() override { setData(); }
};

}  // namespace halcyra
