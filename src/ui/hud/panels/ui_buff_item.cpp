/*
 * Shows one buff as an icon that blinks near its end and opens the shared tooltip on a click. An
 * icon is bound either to a live ObjectBuff or to a copied party record; Update and OnClickIcon
 * look at the live one first, so each SetBuff clears the other source. FillGrid rebinds pooled
 * icons to a list of buffs.
 */
#include "ui/hud/panels/ui_buff_item.h"

#include "data/tables/buff_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/hud/panels/ui_buff_tool_tip.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kBlinkSeconds = 10;
constexpr Vec3 kTooltipOffset{0, -15, 0};

}  // namespace

HALCYRA_COMPONENT(UIBuffItem);

void UIBuffItem::Describe(Type<UIBuffItem>& type) {
    type.Field("icon", &UIBuffItem::icon);
    type.Field("tweenAlpha", &UIBuffItem::tweenAlpha);
    type.Method("OnClickIcon", &UIBuffItem::OnClickIcon);
}

void UIBuffItem::Update() {
    // Exactly 10 seconds left is still steady. With neither source bound the icon doesn't blink.
    const bool isEnding = userBuffData ? userBuffData->buff_time < kBlinkSeconds
                                       : partyBuffdata && partyBuffdata->buffTime < kBlinkSeconds;
    tweenAlpha->SetEnabled(isEnding);
    // A tween stopped halfway through a fade would otherwise leave the icon translucent.
    if (!isEnding) icon->SetAlpha(1);
}

void UIBuffItem::FillGrid(Grid& grid, const std::vector<Shared<ObjectBuff>>& buffs, int ownerOID, BUFFUITYPE type) {
    // Surplus icons go at once, since the loop counts the children again after each removal. With
    // five icons and three buffs, the first two are destroyed and the other three rebound.
    Node& row = grid.GetNode();
    while (row.ChildCount() > std::ssize(buffs)) row.Child(0)->DestroyNow();
    for (int i = 0; i < std::ssize(buffs); ++i) {
        const Ref<Node> node = row.Child(i) ? row.Child(i) : UIObjectPool::instance->OpenUI(UI_TYPE::BUFFITEM, row);
        UIBuffItem& item = *node->Get<UIBuffItem>();
        item.currType = type;
        item.SetBuff(buffs[i], ownerOID);
    }
    grid.Reposition();
}

void UIBuffItem::SetBuff(const Shared<ObjectBuff>& info, int ownerOID) {
    nOID = ownerOID;
    buffIndex = info->buff_index;
    icon->SetSprite(info->buff_icon);
    userBuffData = info;
    partyBuffdata.reset();
}

void UIBuffItem::SetBuff(const BuffInfo& info, int ownerOID) {
    nOID = ownerOID;
    buffIndex = info.buffIndex();
    // The sprite's name comes from the buff table here, as a party record is looked up by index.
    if (const Row<XML_Buff> row = GetTable<XML_Buff_Table>()->Find(buffIndex)) icon->SetSprite(row->buff_icon);
    userBuffData = nullptr;
    partyBuffdata = info;
}

void UIBuffItem::SetSize(Vec2 size) {
    // Whole pixels only: 23.7 becomes 23.
    icon->SetSize(glm::trunc(size));
}

void UIBuffItem::OnClickIcon() {
    const Ref<UIBuffToolTip> tooltip = UIBuffToolTip::instance;
    if (!tooltip) return;
    const bool isTarget = currType == BUFFUITYPE::TARGET;
    if (userBuffData) {
        // The flag permits cancelling, so it is true only for the local player's own buff outside
        // the target panel.
        tooltip->OpenTooltip(userBuffData, !isTarget && LocalObject() && nOID == LocalObject()->nOID);
    } else if (partyBuffdata) {
        tooltip->OpenTooltip(*partyBuffdata);
    }
    // Has to follow OpenTooltip, which puts the tooltip back at its home position.
    if (isTarget) tooltip->GetNode().SetPosition(GetNode().Position() + kTooltipOffset);
}

}  // namespace halcyra
