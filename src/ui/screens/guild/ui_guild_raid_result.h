// The result of a guild raid whose boss has fallen: the guild's rewards, and a touch that takes the player out of the
// raid's map. It leaves the map once, by the touch or when it goes away in another way.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Label;
class UIPopupItemIcon;
namespace TXGameTable {
struct XML_GameData_guild_raid_dungeon_info;
}

class UIGuildRaidResult : public Component {
public:
    static inline Ref<UIGuildRaidResult> instance;

    static void Describe(Type<UIGuildRaidResult>& type);

    void SetInfo(Row<TXGameTable::XML_GameData_guild_raid_dungeon_info> raidinfo);
    void clickOk();

    // The touch answers only after this long.
    static constexpr float kTouchDelaySeconds = 1.5f;

    Ref<Label> textLabel;
    Ref<Label> guildRewardDiaLabel;
    Ref<Label> guildRewardGoldLabel;
    Ref<Label> guildRewardExpLabel;
    std::vector<Ref<UIPopupItemIcon>> itemicons;
    std::vector<Ref<Label>> itemNames;
    Ref<Node> touchObj;
    bool isExit = false;

private:
    void OnCreate() override { instance = this; }
    void OnHide() override { LeaveOnce(); }
    void OnDestroy() override;
    Routine delay();
    void CenterShownRewards();
    // Party first, then the raid's map; the castle's result leaves in the other order.
    void LeaveOnce();
};

}  // namespace halcyra
