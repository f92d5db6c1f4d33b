// The guild raid page of the guild window: one icon for each guild raid of the game data, and the popup that opens or
// enters one.
#pragma once

#include "ui/screens/common/row_list.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class UIGuildRaidIcon;
class UIGuildRaidPopup;

class UIGuildRaid : public UIPopupBase {
public:
    static void Describe(Type<UIGuildRaid>& type);

    void OpenRaidWindow();
    // No icon of that raid, no change.
    void RefreshRaidicon(int index);
    void Close();

    Ref<Grid> raidRoot;
    RowList<UIGuildRaidIcon> guildRaidIcons{UI_TYPE::UIGUILD_RAID_ICON, raidRoot};
    Ref<UIGuildRaidPopup> openPopupObj;
};

}  // namespace halcyra
