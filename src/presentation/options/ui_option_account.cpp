/*
 * Shows the account's details and passes the page's actions on to the managers, the network and
 * the web pages. The labels and platform marks are filled once at creation, the push tab on each
 * opening, and the escape countdown on each update. The coupon popup works on its own: it sends a
 * code and starts a routine that polls isRecv until the store sets it or the time runs out.
 * waitRoutine marks that wait and blocks a second code meanwhile.
 */
#include "presentation/options/ui_option_account.h"

#include <cmath>

#include "app/halcyra_manager.h"
#include "app/sign_in_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "characters/char_animator.h"
#include "data/records/account_manager.h"
#include "data/records/connect_reward_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/scene/game_time.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "presentation/options/option_tabs.h"
#include "ui/screens/items/store_manager.h"
#include "ui/shell/outside_services.h"
#include "ui/shell/ui_tab_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kEscapeCoolingText = 20079;
constexpr int kCouponUnansweredText = 20016;
constexpr const char* kEscapeText = "탈출";
constexpr const char* kTimeFormat = "yyyy/MM/dd H:mm";
constexpr const char* kOperatingSystem = "Android";
constexpr int kForumWidgetHeightPercent = 60;

// Rounds up, so that a running cooldown never reads 0: 0.2 seconds shows as 1.
int SecondsLeft(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

// Exactly one of the two marks is active when both are present. A shorter list or an empty entry
// is passed over.
void ShowPlatformMark(const std::vector<Ref<Node>>& marks, bool isSignedIn) {
    if (!marks.empty() && marks[0]) marks[0]->SetActive(!isSignedIn);
    if (marks.size() > 1 && marks[1]) marks[1]->SetActive(isSignedIn);
}

void ForgetConnectReward() {
    if (!ConnectRewardData::instance) return;
    ConnectRewardData::instance->isOpenConnectReward = false;
    ConnectRewardData::instance->isCharacterConnect = false;
}

// Each value is encoded, so that none can add to the query or change the path.
std::string HelpAddress() {
    // The order is that of the placeholders in kHelpPage: values[1] replaces {1}, the pid. Without
    // an object manager the pid is 0.
    const std::string values[] = {
        std::to_string(AccountManager::instance->userUID),
        std::to_string(ObjectManager::instance ? ObjectManager::instance->playerUID : 0),
        std::to_string(AccountManager::instance->currentGameServerIdx()),
        Platform::instance->applicationVersion,
        kOperatingSystem,
    };
    std::string query = UIOption_Account::kHelpPage;
    for (size_t i = 0; i < std::size(values); ++i) {
        query = ReplaceAll(query, "{" + std::to_string(i) + "}", PercentEncode(values[i]));
    }
    // The server address is joined last, so the replacements touch only the page and its query.
    return Platform::instance->config.customerService + query;
}

void OpenPolicy(const char* path) {
    CommonUtil::OpenWebPage(Platform::instance->config.policyServer + path);
}

}  // namespace

// --- Coupon popup ---

HALCYRA_COMPONENT(UIOption_Account_CouponPopup);

void UIOption_Account_CouponPopup::Describe(Type<UIOption_Account_CouponPopup>& type) {
    type.Base<UIPopupBase>();
    type.Field("couponInput", &UIOption_Account_CouponPopup::couponInput);
    type.Method("ClickSend", &UIOption_Account_CouponPopup::ClickSend);
    type.Method("SendCoupon", &UIOption_Account_CouponPopup::SendCoupon);
    type.Method("ClickCancel", &UIOption_Account_CouponPopup::ClickCancel);
}

void UIOption_Account_CouponPopup::OnCreate() {
    instance = this;
}

void UIOption_Account_CouponPopup::ClickSend() {
    // Spaces around a typed or pasted code are not sent.
    SendCoupon(std::string(Trim(couponInput->Text())));
}

void UIOption_Account_CouponPopup::SendCoupon(const std::string& code) {
    // A set handle means that an answer is still due.
    if (waitRoutine) return;
    // Cleared before the request, because clearing it afterwards could wipe out an answer that
    // came during the call.
    isRecv = false;
    StoreManager::instance->UseCoupon(code);
    waitRoutine = StartRoutine("CoWaitRecvCoupon", CoWaitRecvCoupon());
}

void UIOption_Account_CouponPopup::ClickCancel() {
    Hide();
}

// Hiding ends the wait, so that a popup closed while an answer was due takes the next code.
void UIOption_Account_CouponPopup::OnHide() {
    // The name must match the one given to StartRoutine.
    StopRoutine("CoWaitRecvCoupon");
    waitRoutine = {};
    UIPopupBase::OnHide();
}

Routine UIOption_Account_CouponPopup::CoWaitRecvCoupon() {
    float waited = 0;
    while (true) {
        // Tested before the time is added, so an answer that is already there closes the popup
        // without the warning.
        if (isRecv) {
            isRecv = false;
            // Emptied by hand, since SendCoupon takes no code while the handle is set.
            waitRoutine = {};
            couponInput->SetText("");
            Hide();
            co_return;
        }
        waited += Time::Delta();
        if (waited >= kAnswerSeconds && !isRecv) {
            // A timeout counts as an answer: the warning opens now, and the next pass clears the
            // input and hides the popup through the branch above.
            isRecv = true;
            CommonUtil::OpenWarningMsg(kCouponUnansweredText);
        }
        co_await NextFrame();
    }
}

// --- Account page ---

HALCYRA_COMPONENT(UIOption_Account);

void UIOption_Account::Describe(Type<UIOption_Account>& type) {
    type.Base<UIOptionBase>();
    type.Field("AccountLabel", &UIOption_Account::AccountLabel);
    type.Field("GoogleObj", &UIOption_Account::GoogleObj);
    type.Field("FacebookObj", &UIOption_Account::FacebookObj);
    type.Field("CreationLabel", &UIOption_Account::CreationLabel);
    type.Field("LastJoingLabel", &UIOption_Account::LastJoingLabel);
    type.Field("VersionLabel", &UIOption_Account::VersionLabel);
    type.Field("couponPopupWindow", &UIOption_Account::couponPopupWindow);
    type.Field("GamePushTab", &UIOption_Account::GamePushTab);
    type.Field("escapeLabel", &UIOption_Account::escapeLabel);
    type.Method("EscapeMap", &UIOption_Account::EscapeMap);
    type.Method("GotoCharSelect", &UIOption_Account::GotoCharSelect);
    type.Method("LogOut", &UIOption_Account::LogOut);
    type.Method("OpenCouponPopup", &UIOption_Account::OpenCouponPopup);
    type.Method("OpenCSPage", &UIOption_Account::OpenCSPage);
    type.Method("OpenAccessTerms", &UIOption_Account::OpenAccessTerms);
    type.Method("OpenPrivacyPolicy", &UIOption_Account::OpenPrivacyPolicy);
    type.Method("OpenForum", &UIOption_Account::OpenForum);
    type.Method("SetGamePushOption", &UIOption_Account::SetGamePushOption);
}

void UIOption_Account::OnCreate() {
    instance = this;
    const AccountManager& account = *AccountManager::instance;
    if (AccountLabel) AccountLabel->SetText(account.userID);
    // Both platforms start as not signed in, and then at most one is switched. Any other login
    // type leaves both first marks showing.
    ShowPlatformMark(GoogleObj, false);
    ShowPlatformMark(FacebookObj, false);
    const std::string loginType = Settings::instance->GetString(SignInManager::kLoginTypeKey);
    if (loginType == "GOOGLE") ShowPlatformMark(GoogleObj, true);
    if (loginType == "FACEBOOK") ShowPlatformMark(FacebookObj, true);
    if (CreationLabel) CreationLabel->SetText(account.CreationTime.ToString(kTimeFormat));
    if (LastJoingLabel) LastJoingLabel->SetText(account.LastSignInTime.ToString(kTimeFormat));
    if (VersionLabel) VersionLabel->SetText("Ver." + Platform::instance->applicationVersion);
}

void UIOption_Account::Open() {
    UIOptionBase::Open();
    // A popup left open earlier does not come back with the page.
    if (couponPopupWindow) couponPopupWindow->Hide();
    // Read anew on each opening, as the push service holds the setting and the tab merely shows
    // it.
    ShowCheckTab(GamePushTab, Platform::instance->push->RegistersAtStart() ? 1 : 0);
}

void UIOption_Account::Update() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !escapeLabel) return;
    // Only read here. 12.3 seconds left gives the text followed by 13, and zero or less gives the
    // text alone.
    const float left = player->currEscapeTime;
    escapeLabel->SetText(left <= 0 ? std::string(kEscapeText) : Format("{0} {1}", kEscapeText, SecondsLeft(left)));
}

void UIOption_Account::EscapeMap() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // While the cooldown runs, the request ends here with the seconds left, and nothing else
    // changes.
    if (player->currEscapeTime > 0) {
        CommonUtil::OpenWarningMsg(kEscapeCoolingText, SecondsLeft(player->currEscapeTime), false);
        return;
    }
    if (const auto map = GetTable<TXGameTable::XML_Map_Table>()->Find(player->nMapID())) {
        // The cooldown starts only when the map is found, so a failed lookup does not use up the
        // escape.
        player->currEscapeTime = static_cast<float>(HalcyraManager::instance->gameData.EscapeCooltime);
        Network_Send::instance->C2G_Teleport(map->dead_tel_index, true);
        if (const Shared<ObjectData> own = LocalObject(); own && own->animator) own->animator->isUsePad = true;
    }
    // isInstance is used as a pointer here, despite its name. The quest area is hidden even when
    // the map was not found.
    if (QuestManager::isInstance && QuestManager::isInstance->questArea) {
        QuestManager::isInstance->questArea->SetActive(false);
    }
}

void UIOption_Account::GotoCharSelect() {
    // The quest is stopped before the restart is requested, while the local object can still be
    // reached.
    if (const Shared<ObjectData> own = LocalObject(); own && own->animator) own->animator->StopQuest();
    ForgetConnectReward();
    HalcyraManager::instance->SendReStart();
}

void UIOption_Account::LogOut() {
    // Leaving for the character selection clears the same two flags, so neither way out leaves the
    // connect reward marked as open.
    ForgetConnectReward();
    HalcyraManager::instance->LogOut();
}

void UIOption_Account::OpenCouponPopup() {
    if (couponPopupWindow) couponPopupWindow->GetNode().SetActive(true);
}

void UIOption_Account::OpenCSPage() {
    CommonUtil::OpenWebPage(HelpAddress());
}

void UIOption_Account::OpenAccessTerms() {
    OpenPolicy(kServicePage);
}

void UIOption_Account::OpenPrivacyPolicy() {
    OpenPolicy(kPrivacyPage);
}

void UIOption_Account::OpenForum() {
    CommonUtil::OpenForumHome(false, kForumWidgetHeightPercent);
}

void UIOption_Account::SetGamePushOption() {
    if (!GamePushTab) return;
    // The tab flips first and its new state is then stored, so the two agree. Without a tab the
    // setting stays as it is.
    GamePushTab->Toggle();
    Platform::instance->push->SetRegistersAtStart(GamePushTab->IsChecked());
}

}  // namespace halcyra
