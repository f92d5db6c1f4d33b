// The guild window's revenge page: the players whom the guild put up for revenge, each until it expires, with the
// member who accepted it, the accepts the player has left today and the paid teleport to an accepted target.
#pragma once

#include <string>

#include "data/records/members.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/guild/ui_guild_revenge_list_item.h"

namespace halcyra {

class Label;

class UIGuildRevengeList : public Component {
public:
    // The orders of the header buttons, by their number.
    enum REVENGE_SORTING_TYPE : int { LEVEL, CLASS, NAME, TIME, ACCPETER_NAME, STATUS };

    static inline Ref<UIGuildRevengeList> instance;

    static void Describe(Type<UIGuildRevengeList>& type);

    void SetList();
    void RemoveMember(int pid);
    void refreshMember(const Shared<GuildRevengeMember>& member);
    void RefreshCountLabel();
    void clickSorting(const std::string& typeName);
    void openPopup(int O_PID, int telCount);
    void closePopup();
    void SendTel();

private:
    void OnCreate() override;
    void OnShow() override;

    Ref<Grid> listRoot;
    RowList<UIGuildRevengeList_Item> revengeList{UI_TYPE::UIGUILD_REVENGE_LIST_ITEM, listRoot};
    Ref<Label> countLabel;
    Ref<Node> emptyLabel;  // over an empty list
    Ref<Node> telPopup;
    Ref<Label> popupCostLabel;
    Ref<Label> telCountLabel;
    int curSort = LEVEL;
    int select_PID = 0;
};

}  // namespace halcyra
