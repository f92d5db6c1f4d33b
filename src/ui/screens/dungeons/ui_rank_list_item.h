// One row of the ranking window: a player by level and battle points, a player of the arena, or a guild.
#pragma once

#include <vector>

#include "base/checked.h"
#include "data/records/members.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class PlayerData;
class Sprite;
struct GuildData;

class UIRank_ListItem : public Component {
public:
    static void Describe(Type<UIRank_ListItem>& type);

    // The level and the battle-point rankings draw their rows alike.
    void SetLevelIcon(const RankInfoLevel& entry);
    void SetPowerIcon(const RankInfoLevel& entry) { SetLevelIcon(entry); }
    void setPvpIcon(const PlayerData& player);
    void setGuildIcon(const GuildData& guild);

    // The class pictures; another class leaves the portrait as it was.
    static void ShowClass(Sprite& portrait, int pcClass);

private:
    void ShowRank(int rank);
    void ShowParts(bool level, bool power, bool pvp, bool guild);
    void ShowMine(bool isMine);

    Ref<Sprite> portrait;
    Ref<Label> nameLabel;
    std::vector<Ref<Node>> rankicons;
    Ref<Label> rankLabel;
    Ref<Label> valueLabel;
    Ref<Node> LevelObj;
    Ref<Label> levelLabel;
    Ref<Node> powerObj;
    Ref<Label> powerLabel;
    Ref<Node> pvpObj;
    Ref<Node> guildObj;
    Ref<Node> powerMark;
    Ref<Label> guildMyName;
    Ref<Label> guildName;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Sprite> guildMark1;
    Ref<Sprite> guildMark2;
    Ref<Label> guildName2;
    // The rim that marks the player's own entry, or the player's own guild.
    Ref<Node> mineObj;
};

}  // namespace halcyra
