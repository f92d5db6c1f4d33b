// The popup that shows a guardian which a card has registered, and that goes on to the next card when it is closed.
#pragma once

#include <deque>

#include "data/records/item_data.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class GuardianData;
class Label;
class Sprite;

// The template "UI/Items/GuardianRegisterResult" is there to be included.
class UIInventoryGuardianRegisterResult : public UIPopupBase {
public:
    static void Describe(Type<UIInventoryGuardianRegisterResult>& type);

    // Queues one card for each guardian that the player lacks, and uses the first. Warns when there is none.
    void UseNewCards(const ItemList& cards);
    void OpenResult(const GuardianData& data);
    // The close button. The back action drops the rest of the queue instead.
    void Close();

    std::deque<int64_t> itemUidList;
    int cur_item_index = 0;

private:
    void OnShow() override;
    void OnHide() override;

    // False when the queue has run out.
    bool UseNextCard();
    void ShowStats(const GuardianData& data);
    void ShowSkill(int skillIndex);

    Ref<Sprite> guardianIcon;
    Ref<Sprite> guiardianIconBg;
    Ref<Sprite> epicBg;
    // The grade's letter in the card's corner, as on the book's cells.
    Ref<Sprite> gradeSpr;
    Ref<Label> nameLabel;
    // The first child of each shows the value.
    std::vector<Ref<Label>> currSelectEquipItemStatTitleArray;
    Ref<Node> uiSkillBtn;
    Ref<Sprite> skillIcon;
    Ref<Label> skillInfoLabel;

    bool checkOk = false;
    bool isSendPacket = false;
};

}  // namespace halcyra
