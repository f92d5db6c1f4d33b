// The workshop: ten upgrade tabs of which one shows at a time, the shared sort popup, and the lock that holds them
// still while an upgrade waits for its answer or plays its direction.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
struct SoundClip;
class SoundSource;
class UIBlackSmith_Compose;
class UIBlackSmith_Decomposition;
class UIBlackSmith_Enchant;
class UIBlackSmith_Levelup;

class UIBlackSmith : public Component {
public:
    static inline Ref<UIBlackSmith> instance;

    static void Describe(Type<UIBlackSmith>& type);

    bool isPlayDirection = false;

    void SetItemData(const Shared<ItemData>& /*item*/, int /*tab*/) { NotBuilt(); }
    void ClickTab(const std::string& /*name*/) { NotBuilt(); }
    // Null when the workshop has no clip of that name.
    Ref<SoundSource> PlayBlackSmithSound(std::string_view name) const;

    Ref<UIBlackSmith_Levelup> uiLevelup;
    Ref<UIBlackSmith_Enchant> uiEnchant;
    Ref<UIBlackSmith_Compose> uiCompose;
    Ref<UIBlackSmith_Decomposition> uiDecomposition;
    std::vector<std::shared_ptr<SoundClip>> blackSmithSoundList;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace halcyra
