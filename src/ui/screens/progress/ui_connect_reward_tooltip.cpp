/*
 * Fills the reward tooltip with an item's icon, name, description and count, and plays its opening
 * and closing. Filling does not show the node, so the caller has to activate it.
 */
#include "ui/screens/progress/ui_connect_reward_tooltip.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIConnectReward_Tooltip);

void UIConnectReward_Tooltip::Describe(Type<UIConnectReward_Tooltip>& type) {
    type.Field("itemIconSprite", &UIConnectReward_Tooltip::itemIconSprite);
    type.Field("itemNameLabel", &UIConnectReward_Tooltip::itemNameLabel);
    type.Field("itemCountLabel", &UIConnectReward_Tooltip::itemCountLabel);
    type.Field("itemExplainLabel", &UIConnectReward_Tooltip::itemExplainLabel);
    type.Field("openTweenScale", &UIConnectReward_Tooltip::openTweenScale).Optional();
    type.Method("ClickClose", &UIConnectReward_Tooltip::ClickClose);
}

// Restarted on each showing, because the tooltip is hidden and reused, not rebuilt.
void UIConnectReward_Tooltip::OnShow() {
    if (openTweenScale) openTweenScale->Restart();
}

void UIConnectReward_Tooltip::SetTooltipItemData(const std::string& count, Row<TXGameTable::XML_Item> item) {
    // A cell whose item was not found passes an empty row; the earlier contents then stay and no
    // sound plays.
    if (!item) return;
    if (UIGame::instance) itemIconSprite->SetAtlas(UIGame::instance->GetAtlas(item->atlas));
    itemIconSprite->SetSprite(item->itemicon);
    itemNameLabel->SetText(item->name);
    itemExplainLabel->SetText(item->item_explain);
    // The count arrives as finished text and is not formatted again.
    itemCountLabel->SetText(count);
    PlayUISound("UI_Button_Click_01");
}

void UIConnectReward_Tooltip::ClickClose() {
    PlayUISound("UI_Menu_02");
    SetActive(false);
}

}  // namespace halcyra
