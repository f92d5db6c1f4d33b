// The things of a map that quests have the player collect; each comes back a few seconds after it is taken.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "data/mono_singleton.h"

namespace halcyra {

class CollectItem : public Component {
public:
    static void Describe(Type<CollectItem>& type);

    int itemNum = 0;  // as quests name it
};

class CollectItemManager : public MonoSingleton<CollectItemManager> {
public:
    struct Found {
        int index = 0;  // in `arrItems`
        Vec3 position;
    };

    static void Describe(Type<CollectItemManager>& type);

    // The first collectible with that number which has not been taken.
    std::optional<Found> getItemPos(int itemNum) const;

    // Taking one is switching it off.
    std::vector<Ref<Node>> arrItems;

private:
    void Update() override;

    std::vector<float> secondsTaken_;
};

}  // namespace halcyra
