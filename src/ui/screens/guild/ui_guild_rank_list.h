// The guild window's ranking tab: the guilds of the last ranking answer, best first.
#pragma once

#include "data/records/guild_data.h"
#include "ui/screens/common/row_list.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Sprite;

class UIGuildRankListItem : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildRankListItem>& type);

    void SetData(const Shared<GuildData>& guild);
    // Asks for the guild's introduction.
    void clickIntro();

    Ref<Sprite> rankicon;
    Ref<Label> rankLabel;
    Ref<Label> levelLabel;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Label> nameLabel;
    Ref<Label> masterNameLabel;
    Ref<Label> countLabel;
    Ref<Label> expLabel;
    int GID = 0;
};

class UIGuildRankList : public Component {
public:
    static void Describe(Type<UIGuildRankList>& type);

    void SetList();

    Ref<Grid> lsitGrid;
    Ref<Node> emptyLabel;
    RowList<UIGuildRankListItem> rankitemList{UI_TYPE::GUILDRANKLISTITEM, lsitGrid};

private:
    void OnShow() override { SetList(); }
};

}  // namespace halcyra
