// The castle buff store, in which a guild master buys buffs for the guild with its red diamonds.
#pragma once

#include "ui/screens/common/row_list.h"

namespace halcyra {

class UICastleBuffStoreItem;

class UICastleBuffStore : public Component {
public:
    static inline Ref<UICastleBuffStore> instance;

    static void Describe(Type<UICastleBuffStore>& type);

    void clickClose();

    Ref<Grid> grid;
    RowList<UICastleBuffStoreItem> rows{UI_TYPE::UICASTLE_BUFFSTORE_ITEM, grid};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace halcyra
