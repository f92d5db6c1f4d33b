// What the item craft screen and the time dungeons' craft stations share: a list of recipes of one craft type, the
// chosen recipe's product and materials against what the bag holds, and the request that makes one item or as many
// as the materials, the limit, the gold and one request allow. The two screens differ only in how the craft type is
// chosen and in how long the make buttons rest after a request.
#pragma once

#include <array>
#include <vector>

#include "base/math.h"
#include "data/records/item_data.h"
#include "data/tables/loot_tables.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

class Label;
class ParticleEmitter;
class ScrollView;
class Tween;
class UICraft_Item;
class UIItemIcon;
class UIPopupBase;
class UIPopupItemIcon;
class Widget;
namespace TXGameTable {
struct XML_Item;
}

class UICraftStation : public Component {
public:
    static constexpr int kMaterialCount = 3;
    // What the bag holds against a need: light tints, which read on the dark item slots.
    static constexpr Color kShortColor = Color::FromBytes(255, 107, 94);
    static constexpr Color kEnoughColor = Color::FromBytes(127, 219, 122);
    // The count of a request is one byte.
    static constexpr int kMostPerRequest = 255;
    // The material stacks that one request frame holds after its recipe, count and cost.
    static constexpr int kMostStacks = 67;

    static void Describe(Type<UICraftStation>& type);

    // The open one: the item craft screen before a time dungeon's station.
    static Ref<UICraftStation> Open();

    // A tapped recipe row; none only clears the marks.
    void ClickItem(const Ref<UICraft_Item>& select_item);
    void RequestCreate_One();
    void RequestCreate_All();
    // The answer: the product and how many were made. The result shows once the station has waited its time.
    void OpenResult(const TXGameTable::XML_Item& itemdata, int itemCount);
    // A refusal ends the wait at once, with the warning that its code names.
    void Refused(int code);
    void OnClickResultOkBtn();
    void CraftOk(int index) { UIItemInfo(index); }
    void StartCraftEffect();

    Row<TXGameTable::XML_Craft_Table> craftTable;
    RowList<UICraft_Item> uilist{UI_TYPE::CRAFT_ITEM, itemListGrid};
    Row<TXGameTable::XML_Craft_Data> m_CurrentData;
    std::array<ItemList, kMaterialCount> list_raw;
    std::array<int, kMaterialCount> m_nTotalRawsCnt{};
    // What make-all makes: the chosen recipe's count, capped. Make-one keeps its own count of 1.
    int m_nTotalCreateCnt = 0;
    ItemList list_send;
    bool m_bDontHaveRaws = false;
    bool isDelay = false;
    bool isRecv = false;
    int craft_index = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    // The rows of the recipes of one craft type.
    void SetItemList(bool repos);
    int CraftType() const { return craftType_; }
    void SetCraftType(int craftType) { craftType_ = craftType; }
    // The seconds that the make buttons rest after a request, whatever the answer.
    float restSeconds = 0;

private:
    void UIItemInfo(int index);
    // The stacks that `count` items take; false, with `m_bDontHaveRaws` set, when a material falls short.
    bool CollectMaterials(int count);
    // The most that one request may make of what the materials allow.
    int CappedCount(int count);
    bool HasEachMaterialFor(int count) const;
    int FreePlaces() const;
    void Send(int count);
    void SetButtonsTouchable(bool touchable);
    Routine StartDelay();

    // The list is laid out again on the next frame, once its new rows have their sizes.
    void Update() override;
    // Lays the rows out, taking the list back to its start or keeping its scroll.
    void LayRows(bool rewind);

    // The height of a row as its template has it, before any room was shared out to it.
    float rowHeight_ = 0;

    bool relayout_ = false;
    int craftType_ = 0;
    int pipeLine_ = 1;
    // The materials that the chosen recipe lists and the item table knows.
    std::array<bool, kMaterialCount> examined_{};
    Ref<Node> btns;
    Ref<Node> goDesc;
    Ref<Grid> itemListGrid;
    Ref<Node> ResultSlot;
    Ref<UIPopupItemIcon> ResultItemIcon;
    // The names of the product and of the materials, under their slots.
    Ref<Label> label_result_name;
    std::vector<Ref<Label>> label_raws_name;
    std::vector<Ref<Node>> craftSlots;
    std::vector<Ref<UIPopupItemIcon>> SlotItemIcons;
    std::vector<Ref<Node>> Glow;
    std::vector<Ref<Label>> label_raws_count;
    Ref<Label> label_button_one_cost;
    Ref<Label> label_button_all_cost;
    Ref<Label> label_result_itemCount;
    Ref<ParticleEmitter> craftEffect;
    std::vector<Ref<Node>> PipeEffectAnims;
    std::vector<Ref<Widget>> createButtonColliders;
    Ref<UIPopupBase> ResultObj;
    Ref<Tween> ResultTweenScale;
    Ref<UIItemIcon> itemIcon;
    Ref<Label> nameLabel;
    Ref<Label> countLabel;
    RoutineHandle currRoutine;
};

}  // namespace halcyra
