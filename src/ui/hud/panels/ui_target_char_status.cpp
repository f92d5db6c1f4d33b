/*
 * Copies one character's stats, name, guild and equipment into the window when setData is called;
 * nothing is refreshed afterwards. The data has two sources: the object itself gives the name,
 * level and stats, and its player record gives the battle points, guild, class and items.
 */
#include "ui/hud/panels/ui_target_char_status.h"

#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UITargetCharStatus);

void UITargetCharStatus::Describe(Type<UITargetCharStatus>& type) {
    type.Field("nameLabel", &UITargetCharStatus::nameLabel);
    type.Field("LevelLabel", &UITargetCharStatus::LevelLabel);
    type.Field("battlepointLabel", &UITargetCharStatus::battlepointLabel);
    type.Field("guildnameLabel", &UITargetCharStatus::guildnameLabel);
    type.Field("pdmg_label", &UITargetCharStatus::pdmg_label);
    type.Field("pac_label", &UITargetCharStatus::pac_label);
    type.Field("hp_label", &UITargetCharStatus::hp_label);
    type.Field("mdmg_label", &UITargetCharStatus::mdmg_label);
    type.Field("mac_label", &UITargetCharStatus::mac_label);
    type.Field("mp_label", &UITargetCharStatus::mp_label);
    type.Field("itemGrid", &UITargetCharStatus::itemGrid);
    type.Field("charicon", &UITargetCharStatus::charicon);
    type.Method("closeui", &UITargetCharStatus::closeui);
}

// The object is only read during the call and no reference to it is kept, so the window goes on
// showing these values when the character changes or leaves.
void UITargetCharStatus::setData(const ObjectData& data) {
    using CommonUtil::ConvertValueStringFormat;
    const CharacterStatus& status = data.status;
    nameLabel->SetText(data.szName);
    LevelLabel->SetText(std::to_string(status.level));
    pdmg_label->SetText(ConvertValueStringFormat(status.physical_dmg()));
    pac_label->SetText(ConvertValueStringFormat(status.physical_ac()));
    hp_label->SetText(ConvertValueStringFormat(status.max_hp()));
    mdmg_label->SetText(ConvertValueStringFormat(status.magic_dmg()));
    mac_label->SetText(ConvertValueStringFormat(status.magic_ac()));
    mp_label->SetText(ConvertValueStringFormat(status.max_mp()));

    const Shared<PlayerData> player = data.playerData();
    // Everything below needs the player record. Without one, those labels and the item icons stay
    // as they were, while the stats above are already set.
    if (!player) return;
    battlepointLabel->SetText(ConvertValueStringFormat(player->combatPoint));
    guildnameLabel->SetText(player->G_Name);
    charicon->SetSprite(GuildManager::InfoClassIconName(player->charType.byClass));
    // The callback binds one item to one icon, so the row list decides which icons exist and this
    // code only fills them.
    itemIcons.Show(player->itemList.Values(),
                   [](UIPopupItemIcon& icon, const Shared<ItemData>& item) { icon.SetIcon(item); });
    // The grid is laid out last, once the icons for this player's items are in it.
    itemGrid->RepositionAndRewind();
}

void UITargetCharStatus::closeui() {
    UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
