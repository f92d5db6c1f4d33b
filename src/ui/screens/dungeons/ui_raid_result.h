// The end of a party raid: success with the raid's rewards, or failure, over the player's own figure. Closing it
// asks the server to take the player out of the raid.
#pragma once

#include "ui/screens/common/row_list.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra {

class UIRaid_Result : public Component {
public:
    static inline Ref<UIRaid_Result> instance;

    static void Describe(Type<UIRaid_Result>& type);

    // Prepares the screen; the window manager's pool sends it once the screen is made.
    void UIInit();
    // 0 for a failure.
    void SetRaidIndex(int index);
    int raidIndex() const { return raidIndex_; }
    void ClickOkBtn();

private:
    void OnCreate() override;
    void OnHide() override;

    void SetInfo();
    void SetCharacter();

    Ref<Node> SuccessObj;
    Ref<Node> FailObj;
    Ref<Node> characterPos;
    Ref<Node> _charObj;
    Ref<Grid> itemGrid;
    RowList<UIPopupItemIcon> itemiconList{UI_TYPE::POPUPITEMICON, itemGrid};
    int raidIndex_ = 0;
};

}  // namespace halcyra
