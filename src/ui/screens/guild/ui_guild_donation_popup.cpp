/*
 * Lists the donation offers of the game table and sends the chosen one to the server. The popup
 * builds one offer per table row when it is created, and each offer keeps its index, currency and
 * price. clickDonation tests the member's money and the guild's purse, then opens a question box,
 * whose callback sendDonation sends only the index.
 */
#include "ui/screens/guild/ui_guild_donation_popup.h"

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/screens/common/purse.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_guild_donation_info;
using TXGameTable::XML_GameData_Table;

enum Message : int {
    kGoldQuestion = 20130,
    kDiamondQuestion = 20133,
    kGoldFull = 20134,
    kDiamondFull = 20135,
};

// These must equal the table's pay_money_type values, which choose the reward lines and the
// question.
constexpr std::string_view kGold = "payt_gold";
constexpr std::string_view kRedDiamond = "payt_red_diamond";
// A purse of the guild takes no more than this.
constexpr int kFullPurse = 2'000'000'000;
// Cell heights that keep the block of lines equally tall: 4 times 45 and 3 times 60 both make 180.
constexpr float kFourLines = 45;
constexpr float kThreeLines = 60;

}  // namespace

HALCYRA_COMPONENT(GuildDonationLabelitem);
HALCYRA_COMPONENT(UIGuildDonationItem);
HALCYRA_COMPONENT(UIGuildDonationPopup);

void GuildDonationLabelitem::Describe(Type<GuildDonationLabelitem>& type) {
    type.Field("icon", &GuildDonationLabelitem::icon);
    type.Field("title", &GuildDonationLabelitem::title);
    type.Field("value", &GuildDonationLabelitem::value);
}

// Switches its line on, since SetDonationIndex switches every line off before it fills them.
void GuildDonationLabelitem::Show(std::string_view iconName, std::string_view titleText, int amount) {
    SetActive(true);
    icon->SetSprite(iconName);
    title->SetText(std::string(titleText));
    value->SetText(CommonUtil::ConvertValueStringFormat(amount));
}

void UIGuildDonationItem::Describe(Type<UIGuildDonationItem>& type) {
    type.Base<TouchEffects<>>();
    type.Field("labelitems", &UIGuildDonationItem::labelitems);
    type.Field("costicon", &UIGuildDonationItem::costicon);
    type.Field("costLabel", &UIGuildDonationItem::costLabel);
    type.Field("grid", &UIGuildDonationItem::grid);
    type.Method("clickDonation", &UIGuildDonationItem::clickDonation);
    type.Method("sendDonation", &UIGuildDonationItem::sendDonation);
}

void UIGuildDonationItem::SetDonationIndex(int index) {
    // Index 0 means no offer: the texts stay as they are, and clickDonation and sendDonation then
    // do nothing.
    donationindex_ = index;
    if (index == 0) return;
    const auto row =
        FindRow(GetTable<XML_GameData_Table>()->GuildDonations(), &XML_GameData_guild_donation_info::index, index);
    if (!row) return;
    paymentType = row->pay_money_type;
    amount = row->amount;
    // All lines go off first, so a line that this offer doesn't fill stays hidden.
    for (const Ref<GuildDonationLabelitem>& line : labelitems) line->SetActive(false);
    // A gold offer that also fills the guild's diamonds says so first, on a fourth line.
    const bool hasFourLines = paymentType == kGold && row->guild_red_diamond >= 1;
    size_t next = 0;
    // Fills the lines in order without gaps; a reward beyond the last entry of labelitems is
    // dropped.
    const auto add = [&](std::string_view icon, std::string_view title, int value) {
        if (next < labelitems.size()) labelitems[next++]->Show(icon, title, value);
    };
    if (hasFourLines) add("guild_diamond", "길드다이아적립", row->guild_red_diamond);
    if (paymentType == kGold) add("guild_gold", "길드코인적립", row->guild_gold);
    // For red diamonds the guild's gain shown is the donated amount itself. With points and
    // experience this makes three lines, like a gold offer without diamonds.
    if (paymentType == kRedDiamond) add("guild_diamond", "길드다이아적립", row->amount);
    add("Etc_GuildCoin", "획득길드포인트", row->guild_point);
    add("Etc_EXP_Y", "길드경험치증가", row->guild_exp);
    grid->SetCell({grid->Cell().x, hasFourLines ? kFourLines : kThreeLines});
    grid->Reposition();
    costicon->SetSprite(CommonUtil::GetPriceIconName(paymentType));
    costLabel->SetText(CommonUtil::ConvertValueStringFormat(amount));
}

void UIGuildDonationItem::clickDonation() {
    // The member's own money is tested before the guild's purse, and RefuseWithoutMoney answers
    // true when it has refused.
    if (donationindex_ == 0 || RefuseWithoutMoney(paymentType, amount)) return;
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<GuildData> guild = player ? player->guildData : nullptr;
    if (!guild) return;
    std::string text;
    if (paymentType == kGold) {
        // A balance of exactly 2,000,000,000 already counts as full.
        if (guild->Gold >= kFullPurse) return CommonUtil::OpenWarningMsg(kGoldFull);
        text = CommonUtil::GetSystemStr(kGoldQuestion, "골드", CommonUtil::ConvertValueStringFormat(amount));
    } else if (paymentType == kRedDiamond) {
        if (guild->RedDiamond >= kFullPurse) return CommonUtil::OpenWarningMsg(kDiamondFull);
        text =
            CommonUtil::GetSystemStr(kDiamondQuestion, "레드 다이아몬드", CommonUtil::ConvertValueStringFormat(amount));
    }
    UIMessageBox_TwoButton::Open(text, "sendDonation", &GetNode(), UIMessageBox_TwoButton::TwoButtonType::OK, "기부");
}

void UIGuildDonationItem::sendDonation() {
    if (donationindex_ != 0) Network_Send::instance->C2G_Guild_Donation(donationindex_);
}

void UIGuildDonationPopup::Describe(Type<UIGuildDonationPopup>& type) {
    type.Base<UIPopupBase>();
    type.Field("donationGrid", &UIGuildDonationPopup::donationGrid);
    type.Field("donationView", &UIGuildDonationPopup::donationView);
    type.Method("clickClose", &UIGuildDonationPopup::clickClose);
}

void UIGuildDonationPopup::clickClose() {
    SetActive(false);
}

// --- Hooks ---

void UIGuildDonationPopup::OnCreate() {
    // Built once per popup, as the offers come from the table and not from the guild's state.
    offers.Show(
        GetTable<XML_GameData_Table>()->GuildDonations(),
        [](UIGuildDonationItem& offer, const XML_GameData_guild_donation_info& row) {
            offer.SetDonationIndex(row.index);
        },
        [](const XML_GameData_guild_donation_info& row) { return "Offer" + std::to_string(row.index); });
    donationGrid->Reposition();
}

void UIGuildDonationPopup::OnShow() {
    UIPopupBase::OnShow();
    // Each showing begins at the start of the list rather than where it was last scrolled.
    donationView->ResetPosition();
}

}  // namespace halcyra
