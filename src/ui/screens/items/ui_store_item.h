// One row of goods in a shop: its price, its level and player-killing conditions, and how much of it is left to buy.
#pragma once

#include <optional>

#include "base/date_time.h"
#include "data/tables/store_table.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Label;
class Sprite;

// The template of STOREITEM. Every shop lists its goods with it.
class UIStoreItem : public Component {
public:
    static void Describe(Type<UIStoreItem>& type);

    // The wardrobe passes true, which lets the row's costume button work.
    void SetData(Row<TXGameTable::XML_Store_Goods> goods, bool isCosutmeShop);
    // Draws the count, the tape and the wait again from the buy limits.
    void RefreshData();
    // A state in the place of the price, such as "owned".
    void SetPossession(const std::string& text);
    // The platform store's own price of cash goods.
    void SetPriceText(const std::string& text);
    // The goods' description under the name, for a shop whose rows have the room; hidden again by SetData.
    void ShowDescription();
    // The frame of the row whose goods the wardrobe's figure has on.
    void SetPicked(bool isPicked);
    bool IsPicked() const;

    // Goes to whichever shop is open.
    void ClickItem();
    void ClickCostumeBtn();

    int GoodsIndex() const { return goods_data ? goods_data->index : 0; }

    Row<TXGameTable::XML_Store_Goods> goods_data;
    // False while the limit is used up or the wait of a single purchase runs.
    bool isPurchase = true;
    bool isSetItem = false;
    RoutineHandle currRoutine;
    // Shown over the icon while the goods ask for a level that the character or the guild lacks.
    Ref<Node> lockVeil;
    // Shown over the picture, under the count, while the goods cannot be bought again for now.
    Ref<Node> soldOutVeil;

private:
    void DrawLimits();
    void ShowConditions();
    void ShowCount(int left);
    void FitPictureAboveTape();
    Routine RebuyCountdown(DateTime buyTime);

    Ref<Sprite> spr_item_icon;
    Ref<Label> label_name;
    Ref<Label> label_cost;
    Ref<Sprite> spr_priceIcon;
    Ref<Label> levelLimitLabel;
    Ref<Sprite> pkIcon;
    Ref<Label> BuyNumberCountLabel;
    Ref<Sprite> BuyNumberSpr;
    Ref<Label> CoolTimeCountLabel;
    Ref<Node> costumeBtn;
    Ref<Label> descLabel;
    Ref<Node> pickedObj;
    // The picture's size and place in the template, which it keeps while no tape shows.
    std::optional<std::pair<Vec2, Vec3>> fullPicture;
};

// The texts that the rows and the popups share.
std::string PriceText(const TXGameTable::XML_Store_Goods& goods, bool withCurrencyName = true);
std::string GoodsText(std::string_view text);
std::string PkGradeSprite(int grade);

}  // namespace halcyra
