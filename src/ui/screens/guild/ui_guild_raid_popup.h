// The popup of one guild raid: the master opens it with the guild's red diamonds, any member enters it while it is
// open. It shows the raid's level, the time it has or the openings left, its bosses and its rewards.
#pragma once

#include <vector>

#include "base/checked.h"
#include "data/records/guild_data.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Grid;
class Label;
class Sprite;
class UIPopupItemIcon;
namespace TXGameTable {
struct XML_GameData_guild_raid_dungeon_info;
}

class UIGuildRaidPopup : public UIPopupBase {
public:
    static void Describe(Type<UIGuildRaidPopup>& type);

    void OpenPopup(int raidindex, bool enter);
    // Both the open and the enter button.
    void clickEnterBtn();
    void close();

    Ref<Label> titleTable;
    Ref<Node> enterBtn;
    Ref<Node> openBtn;
    Ref<Label> costLabel;
    Ref<Label> guildlevelLimitLabel;
    Ref<Label> difficultyLabel;
    Ref<Label> EnterTimeLabel;
    Ref<Label> EnterCountLabel;
    Ref<Sprite> portrait;
    Ref<Grid> portraitRoot;
    Ref<Label> guildRewardDiaLabel;
    Ref<Label> guildRewardGoldLabel;
    Ref<Label> guildRewardExpLabel;
    std::vector<Ref<UIPopupItemIcon>> itemicons;
    std::vector<Ref<Label>> itemNames;

    bool isEnter = false;
    int raidindex = 0;
    Row<TXGameTable::XML_GameData_guild_raid_dungeon_info> raidinfo;
    Shared<GuildRaidData> raidData;
    int maxEnterCount = 0;
    int curRestEnterCount = 0;

private:
    void Update() override;
    void ShowBosses();
    // The number of the opening that the master would pay for now, from 1.
    int OpeningNumber() const { return maxEnterCount - curRestEnterCount + 1; }
    int OpeningCost() const;
    double SecondsLeft() const;
};

}  // namespace halcyra
