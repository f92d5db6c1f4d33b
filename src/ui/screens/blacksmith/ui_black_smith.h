// The workshop: ten upgrade tabs of which one shows at a time, an item handed over from the bag, and the lock that
// holds the tabs, the rows and Back still while an upgrade waits for its answer or plays its direction.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "ui/screens/common/tab_switcher.h"

namespace halcyra {

class ItemData;
class SoundSource;
struct SoundClip;
class UIBlackSmithTab;
class UIBlackSmith_Compose;
class UIBlackSmith_Decomposition;
class UIBlackSmith_Enchant;
class UIBlackSmith_Inheritance;
class UIBlackSmith_Levelup;
class UIBlackSmith_Sort;

class UIBlackSmith : public Component {
public:
    static inline Ref<UIBlackSmith> instance;
    static constexpr int kTabCount = 10;

    static void Describe(Type<UIBlackSmith>& type);

    // Remembers an item for the next tab that takes it; nothing for none.
    void SetItemData(const Shared<ItemData>& data, int tab);
    // The handed-over item as the bag now holds it; none once it has left the bag, which then ends the hand-over.
    Shared<ItemData> item();
    // By the tab's number as text.
    void ClickTab(const std::string& name);
    // Null when the workshop has no clip of that name.
    Ref<SoundSource> PlayBlackSmithSound(std::string_view name) const;
    // The tab that is shown; null before the first.
    Ref<UIBlackSmithTab> ShownTab() const;

    void ClickBack();
    void OnClose();
    void BtnEffectTab(Ref<Node> obj);
    // Applies the sort popup's choice.
    void CloseSort();
    // The server refused the upgrade that the lock waits for: the shown tab gives its request up, and the workshop
    // takes input again.
    void GiveUpRequest();

    bool isPlayDirection = false;
    int _tabStatusNum = 0;
    bool isInventoryToBlack = false;
    int tabNum = 0;
    Tabs tabBtns;
    Ref<Node> HideObjRoot;
    Ref<UIBlackSmith_Sort> _uiSort;

    Ref<UIBlackSmith_Levelup> uiLevelup;
    Ref<UIBlackSmith_Enchant> uiEnchant;
    Ref<UIBlackSmith_Compose> uiCompose;
    Ref<UIBlackSmith_Decomposition> uiDecomposition;
    Ref<UIBlackSmith_Inheritance> uiInheriance;
    std::vector<std::shared_ptr<SoundClip>> blackSmithSoundList;

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void UIInit();

    void ShowPanel(int tab);

    Shared<ItemData> _item;
    // By number; a tab that this workshop lacks is null.
    std::array<Ref<UIBlackSmithTab>, kTabCount> panels_;
};

}  // namespace halcyra
