// One guild of a guild raid's ranking: its place, name and clear time, and for the first three places their share of
// the raid's pool.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UiGuildRaidRankingListItem : public Component {
public:
    static void Describe(Type<UiGuildRaidRankingListItem>& type);

    void SetRankingItem(int rank, int gid, const std::string& name, int clearTime, int accureDia);

    std::vector<Ref<Node>> rankingObj;  // the medals of places 1, 2 and 3
    Ref<Label> rankingLabel;
    Ref<Label> guildNameLabel;
    Ref<Label> clearTimeLabel;
    Ref<Label> rewardLabel;
    Ref<Node> guildDia;
};

}  // namespace halcyra
