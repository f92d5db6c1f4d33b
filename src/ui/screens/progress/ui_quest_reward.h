// The window that hands over a quest's reward.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class QuestData;

class UIQuestReward : public Component {
public:
    void SetQuest(const Shared<QuestData>& /*quest*/) { NotBuilt(); }
};

}  // namespace halcyra
