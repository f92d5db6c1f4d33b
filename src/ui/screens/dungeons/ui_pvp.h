// The PK window: the players whom the player killed and those who killed the player, with the PK points and grade,
// a paid taunt against a victim and a paid revenge teleport to a killer.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/dungeons/ui_pk_list_item.h"

namespace halcyra {

class Label;
class Sprite;

class UIPvp : public Component {
public:
    static inline Ref<UIPvp> instance;

    static void Describe(Type<UIPvp>& type);

    // A row stands for one record of the player's fight lists: `win` 1 for a victim, 0 for a killer.
    void AddBlackListMember(int win, int o_pid, bool isReposition);
    void RefreshBlackListMember(int win, int o_pid);
    void DeleteBlackListMember(int win, int o_pid);
    // Shows the rows of the current tab: 0 all, 1 victims, 2 killers.
    void SetList();

    void OpenTauntWindow(int o_pid);
    void OpenRevengeWindow(int o_pid);

    void clickTab(const std::string& name);
    void OkTaunt();
    void OkRevenge();
    // "Taunt" or "Revenge".
    void ClosePopup(const std::string& popup);
    void OpenOption();
    void OptionOkBtn();
    void CheckGuide();
    void CloseBtn();

    int TauntCost() const { return tauntCost; }
    int RevengeCost() const { return revengeCost; }

private:
    using Key = std::pair<int, int>;  // win, opponent

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    const BlackListMember* RecordOf(Key key) const;
    // Newest first; with `lossesFirst` the killers' rows come before the victims'.
    void Sort(bool lossesFirst);
    void ShowRows();
    void ShowPopup(const Ref<Node>& popup);

    Ref<Node> PvpEnemyList;
    Ref<Node> PvpOption;
    Ref<Node> TauntWindow;
    Ref<Node> RevengeWindow;
    Ref<Node> guideObj;
    Ref<Label> tauntMoneyLabel;
    Ref<Label> revengeCostLabel;
    Ref<Label> pkPointLabel;
    Ref<Sprite> pkGradeIcon;
    Tabs tabs;
    Ref<Grid> listGrid;
    Ref<Label> emptyLabel;
    RowList<UIPKListItem> uiBlackList{UI_TYPE::PKLISTITEM, listGrid};

    std::vector<Key> rows_;  // in display order, before the tab's filter
    int curTab = 0;
    int O_PID = 0;
    int tauntCost = 0;
    int revengeCost = 0;
    int revengeMaxCount = 0;
};

}  // namespace halcyra
