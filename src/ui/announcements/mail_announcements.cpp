// The screens that hear of the mailbox.
#include "net/features/mail_announcements.h"

#include "ui/hud/ui_game.h"
#include "ui/screens/items/ui_costume.h"
#include "ui/screens/social/ui_mail.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_receive.h"

namespace halcyra::MailAnnouncements {

// Mail that is not new reaches only the HUD's notice, since the mail screen and the costume screen
// are told of new mail alone.
void MailListed(int mid, int itemIndex, bool isNew) {
    if (isNew && UIMail::instance) UIMail::instance->OnRecvMailInsert(mid);
    const bool isMailOpen = UIGameMenu::instance && UIGameMenu::instance->GetUIListMember(UI_TYPE::MAIL);
    // No notice is raised while the menu's list holds the mail screen. Old mail raises it too,
    // with isNew passed on as false.
    if (UIGameMenu::instance && UIGame::instance && !isMailOpen) UIGame::instance->OnRecvNewInfo("mail", true, isNew);
    if (isNew && UICostume::instance) UICostume::instance->RefreshMail(itemIndex);
}

void MailDeleted(int mid) {
    if (UIMail::instance) UIMail::instance->OnRecvMailDelete(mid);
}

// The popup is reached through the HUD; without either there is nothing to show the items in.
void AttachmentsReceived(const std::vector<Shared<ItemData>>& items) {
    if (!UIGame::instance) return;
    // The popup's instance is looked up only after this call, which is what opens it.
    UIGame::instance->ClickOpenPopupItemReceive();
    if (!UIPopupReceive::instance) return;
    for (const Shared<ItemData>& item : items) {
        // Money is handed over as an index and an amount, anything else as the whole item.
        if (item->maintype == INVEN_TAB_TYPE::MONEY) {
            UIPopupReceive::instance->AddMoney(item->index(), item->itemCount);
        } else {
            UIPopupReceive::instance->AddItemData(item);
        }
    }
    // Runs once after the last item is added, and for an empty list too.
    UIPopupReceive::instance->SetItemList();
}

}  // namespace halcyra::MailAnnouncements
