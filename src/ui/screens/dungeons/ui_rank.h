// The ranking window: players by level, by battle points and in the arena, and guilds, each with the player's own
// standing. Opening a tab asks the ranking's owner for a fresh list at most once a minute; the answer draws it.
#pragma once

#include <vector>

#include "data/records/members.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/dungeons/ui_rank_list_item.h"

namespace halcyra {

class UIRank : public Component {
public:
    using RankInfoLevel = halcyra::RankInfoLevel;

    static inline Ref<UIRank> instance;

    static void Describe(Type<UIRank>& type);

    void clickTab(const std::string& name);
    void setList(int tabnum);
    void SetLevelRankList();
    void SetPowerRankList();
    void SetPvpRankList();
    void SetGuildRankList();
    void CloseRank();

    // The window's own copies of the level and battle-point rankings, as the last answer gave them.
    std::vector<RankInfoLevel> levelRankList;
    std::vector<RankInfoLevel> powerRankList;

private:
    struct OwnLine {
        const Ref<Label>& name;
        const Ref<Sprite>& portrait;
        const Ref<Label>& rank;
        const Ref<Label>& value;
    };

    void OnCreate() override;
    void OnStart() override;

    static void ShowOwnLine(const OwnLine& line, int rank, const std::string& value);
    static void Rewind(const Ref<Grid>& grid);

    Tabs tabs;
    int curTab = 0;
    Ref<Grid> levelGrid;
    Ref<Grid> powerGrid;
    Ref<Grid> pvpGrid;
    Ref<Grid> guildGrid;
    Ref<Label> levelMyName;
    Ref<Sprite> levelMyPortrait;
    Ref<Label> levelMyRank;
    Ref<Label> levelMyValue;
    Ref<Label> powerMyName;
    Ref<Sprite> powerMyPortrait;
    Ref<Label> powerMyRank;
    Ref<Label> powerMyValue;
    Ref<Label> pvpMyName;
    Ref<Sprite> pvpMyPortrait;
    Ref<Label> pvpMyRank;
    Ref<Label> pvpMyValue;
    Ref<Label> guildMyName;
    Ref<Label> guildName;
    Ref<Sprite> guildmark1;
    Ref<Sprite> guildmark2;
    Ref<Label> guildMyRank;
    Ref<Label> guildMyValue;
    // The caption of the own guild's level, shown only with a guild, and the line over an empty guild ranking.
    Ref<Label> guildMyValueCaption;
    // The own line's rank column, widened for a guild out of the ranking.
    Ref<Widget> guildMyRankBox;
    // Over the own line of a player who is in no guild.
    Ref<Node> guildNoneLabel;
    Ref<Label> guildEmptyLabel;
    RowList<UIRank_ListItem> levelRankItemList{UI_TYPE::UIRANKLISTITEM, levelGrid};
    RowList<UIRank_ListItem> powerRankItemList{UI_TYPE::UIRANKLISTITEM, powerGrid};
    RowList<UIRank_ListItem> pvpRankItemList{UI_TYPE::UIRANKLISTITEM, pvpGrid};
    RowList<UIRank_ListItem> guildRankItemList{UI_TYPE::UIRANKLISTITEM, guildGrid};
};

}  // namespace halcyra
