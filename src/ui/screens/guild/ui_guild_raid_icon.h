// One guild raid on the guild raid page: its difficulty and guild level, and whether it was opened this week, is open
// with the time it has left, or is closed with or without openings left.
#pragma once

#include "base/checked.h"
#include "data/records/guild_data.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;
namespace TXGameTable {
struct XML_GameData_guild_raid_dungeon_info;
}

class UIGuildRaidIcon : public Component {
public:
    static void Describe(Type<UIGuildRaidIcon>& type);

    void SetRaidInfo(Row<TXGameTable::XML_GameData_guild_raid_dungeon_info> raidinfo);
    void refresh();
    void ClickRaidIcon();
    void OnClickRaidRanking();

    Ref<Label> DifficultyLabel;
    Ref<Label> LimitGuildLevelLabel;
    Ref<Sprite> bgImage;
    Ref<Node> lockObj;
    Ref<Label> EnterCountLabel;
    Ref<Label> EnterTimeLabel;
    Ref<Node> NoEnter;

    Row<TXGameTable::XML_GameData_guild_raid_dungeon_info> info;
    int raidindex = 0;
    int maxOpenCount = 0;
    Shared<GuildRaidData> raidData;

private:
    void Update() override;
    // The three states of a raid that has a record, by the server's clock.
    void ShowRecordState();
};

}  // namespace halcyra
