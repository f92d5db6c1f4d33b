// The page on which a player without a guild finds one, by the ranking or by name, and asks to join it or withdraws
// the request.
#pragma once

#include <string>
#include <vector>

#include "data/records/guild_data.h"
#include "ui/screens/common/row_list.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Button;
class Input;
class Label;
class Sprite;
class UIGuildJoinPopup;

// One guild of the list.
class UIGuildListItem : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildListItem>& type);

    void SetData(const Shared<GuildData>& guild);
    // Asks for the guild's introduction.
    void clickitem();
    void clickguildjoin();
    void clickCancelJoin();
    void sendCancelJoin();

    Ref<Sprite> guildmark1;
    Ref<Sprite> guildmark2;
    Ref<Label> guildname;
    Ref<Label> guildmastername;
    Ref<Label> guildtotalnum;
    Ref<Button> autojoinBtn;
    Ref<Button> joinBtn;
    Ref<Button> joinCancelBtn;
    Shared<GuildData> gData;
};

class UIGuildJoinPage : public UIPopupBase {
public:
    static void Describe(Type<UIGuildJoinPage>& type);

    // The search results, or else the ranking.
    void SetList(bool isSearching);
    void SearchingGuild();
    void clickRefresh();
    void OpenJoinPopup(const Shared<GuildData>& guild);

    Ref<Grid> listGrid;
    RowList<UIGuildListItem> guildDataList{UI_TYPE::GUILDLISTIEM, listGrid};
    std::vector<Shared<GuildData>> GuildRankingList;
    Ref<Input> inputBox;
    Ref<UIGuildJoinPopup> joinpopup;
    Ref<Node> emptyLabel;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
