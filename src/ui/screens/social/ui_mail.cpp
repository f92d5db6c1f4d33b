/*
 * Shows the local player's mails as a scrolling list of rows and asks the server for their
 * attachments. UIInit builds the rows from MailList; OnRecvMailInsert and OnRecvMailDelete then
 * change them one at a time. A row keeps the mail's id rather than the record, and looks the
 * record up again when tapped. Receiving only sends a request, and the row stays until
 * OnRecvMailDelete is called for it.
 */
#include "ui/screens/social/ui_mail.h"

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "net/network_send.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kBagFull = 5001;
constexpr int kNoMail = 6117;
constexpr std::string_view kMoney = "ic_money";

// Empty when the table is not available or does not have the index, so callers test the result.
Row<TXGameTable::XML_Item> FindItem(int index) {
    const auto table = GetTable<TXGameTable::XML_Item_Table>();
    return table ? table->Find(index) : nullptr;
}

// Money reads as an amount without the item's name, so 1500 of isc_gold becomes "1,500골드". A
// general item gets its name and count, and other items their name alone, without the count.
std::string AttachmentText(const TXGameTable::XML_Item& item, int count) {
    if (item.main_type == kMoney) return Format(item.sub_type == "isc_gold" ? "{0:N0}골드" : "{0:N0}개", count);
    if (item.main_type == "ic_general") return item.name + " " + std::to_string(count) + "개";
    return item.name;
}

}  // namespace

// --- A row ---

HALCYRA_COMPONENT(UIMail_Item);

void UIMail_Item::Describe(Type<UIMail_Item>& type) {
    type.Field("NameLabel", &UIMail_Item::NameLabel);
    type.Field("SNameLabel", &UIMail_Item::SNameLabel);
    type.Field("MsgLabel", &UIMail_Item::MsgLabel);
    type.Field("RemainTimeLabel", &UIMail_Item::RemainTimeLabel);
    type.Field("IconSlot", &UIMail_Item::IconSlot);
    type.Method("ClickRecv", &UIMail_Item::ClickRecv);
}

void UIMail_Item::SetUIItem(const Shared<MailData>& mail) {
    if (!mail) return;
    // The icon is opened once and kept, so a row shown again for another mail only changes its
    // picture. If none can be opened, the texts are still written.
    if (!itemicon) {
        itemicon = UIObjectPool::instance->Open<UIPopupItemIcon>(UI_TYPE::POPUPITEMICON, IconSlot);
        if (itemicon) CommonUtil::InitTransform(itemicon->GetNode());
    }
    // SetIcon takes an item, while the mail holds only an index, an enchant level and a level, so
    // an ItemData is put together just for display.
    auto attachment = MakeShared<ItemData>(mail->ItemIndex);
    attachment->itemEnchat_Level = mail->ItemEnchant;
    attachment->itemLevel = mail->ItemLevel;
    if (itemicon) itemicon->SetIcon(attachment);

    NameLabel->SetText(mail->Msg);
    SNameLabel->SetText("from. " + mail->SName);
    if (const auto item = FindItem(mail->ItemIndex)) MsgLabel->SetText(AttachmentText(*item, mail->ItemNum));
    RemainTimeLabel->SetText(CommonUtil::convertServerLongTypeTime(mail->ExpTime).ToString("yyyy/MM/dd H:mm:ss") +
                             " 만료");
    MID = mail->MID;
}

void UIMail_Item::ClickRecv() {
    const Shared<PlayerData> player = LocalPlayer();
    // The mail may have gone from MailList since the row was drawn; the tap then does nothing.
    const Shared<MailData> mail = player ? FindRecord(player->MailList, &MailData::MID, MID) : nullptr;
    if (!mail) return;
    const auto item = FindItem(mail->ItemIndex);
    const bool isBagFull = static_cast<int>(player->itemList.size()) >= player->MY_INVENTORY_COUNT;
    // Money is let through even with a full bag. With MY_INVENTORY_COUNT at 50, the bag is full
    // from the 50th item on. An index that the item table does not know skips this check, and the
    // request is sent.
    if (item && item->main_type != kMoney && isBagFull) return CommonUtil::OpenWarningMsg(kBagFull);
    Network_Send::instance->C2G_MAIL_Recv(MID);
}

// --- The window ---

HALCYRA_COMPONENT(UIMail);

void UIMail::Describe(Type<UIMail>& type) {
    type.Field("itemListGrid", &UIMail::itemListGrid);
    type.Field("scrollView", &UIMail::scrollView);
    type.Field("label_mail_count", &UIMail::label_mail_count);
    type.Field("AllRecvBtn", &UIMail::AllRecvBtn);
    type.Field("emptyLabel", &UIMail::emptyLabel).Optional();
    type.Method("UIInit", &UIMail::UIInit);
    type.Method("GetItemAll", &UIMail::GetItemAll);
}

void UIMail::OnRecvMailInsert(int mid) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The record must be in MailList before this is called, as only its id arrives here; an
    // unknown id is ignored.
    const Shared<MailData> mail = FindRecord(player->MailList, &MailData::MID, mid);
    if (!mail) return;
    // A mail announced again already has its row, which shows it anew.
    if (const Ref<UIMail_Item> row = rows.Find(&UIMail_Item::MID, mid)) return row->SetUIItem(mail);
    AddMail(mail);
}

void UIMail::OnRecvMailDelete(int mid) {
    if (!LocalPlayer()) return;
    const Ref<UIMail_Item> row = rows.Find(&UIMail_Item::MID, mid);
    if (!row) return;
    rows.Remove(row);
    // The count comes from the rows, so it is written after the removal.
    WriteCount();
    itemListGrid->RepositionAndRewind();
}

void UIMail::GetItemAll() {
    // Tests the rows on screen, not MailList, and leaves the state of the bag out of account,
    // unlike ClickRecv.
    if (rows.empty()) return CommonUtil::OpenWarningMsg(kNoMail);
    Network_Send::instance->C2G_MAIL_RecvAll();
}

// The handler has added the new mail before this is called, so it counts.
void UIMail::AddMail(const Shared<MailData>& mail) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || static_cast<int>(player->MailList.size()) >= DEF_MAIL_CNT) return;
    const Ref<UIMail_Item> row = rows.Add();
    if (!row) return;
    row->SetUIItem(mail);
    itemListGrid->RepositionAndRewind();
    WriteCount();
}

// Empties the window only; the player's MailList stays as it is.
void UIMail::Clear() {
    rows.Clear();
    WriteCount();
}

void UIMail::UIInit() {
    const Shared<PlayerData> player = LocalPlayer();
    if (player && !player->MailList.empty()) {
        rows.Show(player->MailList, &UIMail_Item::SetUIItem);
        itemListGrid->RepositionAndRewind();
    }
    // Stands outside the branch so that the count and the empty notice are also written for a
    // player without mail.
    WriteCount();
}

// Reads the number of rows, so it has to follow every change to them; the count and the empty
// notice then agree.
void UIMail::WriteCount() {
    label_mail_count->SetText("남은 우편 " + std::to_string(rows.size()) + "개");
    // An empty box says so rather than leave the frame bare.
    if (emptyLabel) emptyLabel->SetActive(rows.empty());
}

}  // namespace halcyra
