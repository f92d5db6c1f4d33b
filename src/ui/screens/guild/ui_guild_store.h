// The guild store: the goods of the main store reserved for guilds, on two tabs, the members' goods and the master's,
// bought with the shared store rows and buy popups.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/items/npc_store.h"

namespace halcyra {

class UIGuildStore : public NpcStore {
public:
    static inline Ref<UIGuildStore> instance;

    // Tab numbers, which are also the tabs' names.
    static constexpr int kMasterTab = 0;
    static constexpr int kMemberTab = 1;

    static void Describe(Type<UIGuildStore>& type);

    void setTab(const std::string& name);
    void SetList();
    // The guild's funds changed: every money display that is open redraws.
    void RefreshMoney();

    Tabs storeMainTabs;
    int curTabNum = kMemberTab;
    std::vector<Row<TXGameTable::XML_Store_Goods>> guildMemberGoodsinfo;
    std::vector<Row<TXGameTable::XML_Store_Goods>> MasterGoodsinfo;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace halcyra
