#include "ui/screens/guardians/ui_guardian_book_manager.h"

#include "data/util/message_names.h"
#include "modes/tutorial/tutorial_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/bag/ui_inven_sell_item.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianBookManager);

void UIGuardianBookManager::Describe(Type<UIGuardianBookManager>& type) {
    type.Field("guardianinfoPage", &UIGuardianBookManager::guardianinfoPage);
    type.Field("itemInfoPage", &UIGuardianBookManager::itemInfoPage).Optional();
    type.Field("itemSellPopup", &UIGuardianBookManager::itemSellPopup).Optional();
    type.Field("guardianCollectionNewSpr", &UIGuardianBookManager::guardianCollectionNewSpr);
    type.Method("UIInit", &UIGuardianBookManager::UIInit);
    type.Method("OpenGuardianStore", &UIGuardianBookManager::OpenGuardianStore);
    type.Method("OpenShop", &UIGuardianBookManager::OpenShop);
    type.Method("OpenCollectionPage", &UIGuardianBookManager::OpenCollectionPage);
}

// The mark is seen once for each completion.
void UIGuardianBookManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (UIGame::instance) UIGame::instance->newCollectionList.clear();
}

void UIGuardianBookManager::UIInit() {
    guardianCollectionNewSpr->SetActive(UIGame::instance && !UIGame::instance->newCollectionList.empty());
    guardianinfoPage->SetActive(true);
}

void UIGuardianBookManager::OpenItemInfo(const Shared<ItemData>& item) {
    if (!itemInfoPage) return;
    if (TutorialManager::instance) CommonUtil::SendMSG(Messages::OnRecvOpenItemInfo);
    itemInfoPage->SetActive(true);
    itemInfoPage->SetInfo(item);
}

void UIGuardianBookManager::CloseItemInfo() {
    if (itemInfoPage) itemInfoPage->SetActive(false);
}

void UIGuardianBookManager::OpenGuardianStore() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::GUARDIAN_STORE);
}

void UIGuardianBookManager::OpenShop() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
}

void UIGuardianBookManager::OpenCollectionPage() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::GUARDIAN_COLLECTION);
}

}  // namespace halcyra
