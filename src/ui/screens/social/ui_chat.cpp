/*
 * Runs the chat window: it chooses the channel, composes what is sent on it and filters what the
 * list shows. The current channel is kept in ChatManager, and ChangChatType is the one place here
 * that sets it, bringing label, target, filters, controls and tabs into step. Typed text is marked
 * as changed by OnChangeChat, then goes from OnSendChat through ChannelText and the word filter to
 * ChatManager. The view flags belong to the current tab and are stored in Settings when the view
 * popup is hidden.
 */
#include "ui/screens/social/ui_chat.h"

#include <algorithm>
#include <cmath>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/records/character_status.h"
#include "data/records/player_data.h"
#include "data/util/price_reduction.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/render/orbit_rig.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "presentation/options/option_manager.h"
#include "ui/screens/social/bwf_manager.h"
#include "ui/screens/social/ui_bottom_chat.h"
#include "ui/screens/social/ui_chat_tab.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// Where the free-look camera shows the player across the screen, 0 at the left edge and 1 at the right.
constexpr float kChatFraming = 0.65F;
constexpr float kCentreFraming = 0.5F;

constexpr std::string_view kSelectTargetPopup = "SelectTargetPopup";
// Macro buttons are named by this and their number from 1.
constexpr std::string_view kMacroButton = "Btn_Macro";

// Ids of system texts. Depending on the case they are shown as a warning, as a line on the system
// channel or in a message box.
enum Message : int {
    kNoGold = 5004,
    kBagFull = 5001,
    kCannotSendHere = 6101,
    kWhispersRefused = 6102,
    kNoTarget = 6103,
    kNoParty = 6119,
    kCoolingDown = 20079,
    kNoGuild = 20132,
};

// The channels that the window sends on: their label, the chooser's toggle and the text that goes out, in which {0}
// and {1} are the player's name and {2} what was typed.
struct SendFormat {
    int channel;
    std::string_view label;
    std::string_view toggle;
    std::string_view text;
};

// The labels must equal the texts on the chooser's toggles, because OnChangeChatType finds the
// channel by comparing them. Whisper has no text of its own: ChannelText puts the target's name
// before the message instead.
constexpr SendFormat kSendFormats[] = {
    {CT_SIGHT, "일반", "3", "[ffffff][url=NAME:{0}]{1}[/url] : {2}[-]"},
    {CT_WISPER, "귓속말", "0", ""},
    {CT_ALL, "전체", "4", "[ffff00][전체] [url=NAME:{0}]{1}[/url] : {2}[-]"},
    {CT_PARTY, "파티", "2", "[1e90ff][url=NAME:{0}][파티]{1}[/url] : {2}[-]"},
    {CT_GUILD, "길드", "1", "[1DDB16][url=NAME:{0}][길드]{1}[/url] : {2}[-]"},
};

const SendFormat* FormatOf(int channel) {
    const auto found = std::ranges::find(kSendFormats, channel, &SendFormat::channel);
    // Null for a channel that the window does not send on, such as the system channel. ChannelText
    // uses the result untested, which holds because it asks only for channels that are in the
    // table.
    return found == std::end(kSendFormats) ? nullptr : &*found;
}

constexpr std::string_view kDefaultMacros[UIChat::kMacroCount] = {
    "안녕하세요", "반갑습니다",  "파티 주세요",      "거래 주세요",           "축하합니다",
    "감사합니다", "어서 오세요", "레이드 던전 출발", "길드원 모집 중 입니다", "좋은 하루 입니다",
};

// The view switches by name, with their channels and the words of their stored keys.
struct ViewChannel {
    int channel;
    std::string_view word;
};
// A position in this table is also the position in viewFlags and the name of the switch in the
// popup: switch "2" is the guild channel. A new order here therefore needs the popup's nodes
// renamed, while stored settings go by the words and stay valid.
constexpr ViewChannel kViewChannels[] = {{CT_SYSTEM, "SYSTEM"}, {CT_WISPER, "WISPER"}, {CT_GUILD, "GUILD"},
                                         {CT_PARTY, "PARTY"},   {CT_SIGHT, "SIGHT"},   {CT_ALL, "ALL"}};

std::optional<std::string_view> TabWord(int channel) {
    switch (channel) {
        case CT_SIGHT: return "SIGHT";
        case CT_WISPER: return "WISPER";
        case CT_ALL: return "ALL";
        case CT_PARTY: return "PARTY";
        case CT_GUILD: return "GUILD";
        // A channel without a word, such as the system channel, neither loads nor saves view
        // filters.
        default: return std::nullopt;
    }
}

std::string MacroKey(size_t position) {
    // Keys count from 1, so the field at position 0 is stored as MacroText_1.
    return "MacroText_" + std::to_string(position + 1);
}

// Blanks are neither merged nor dropped: "a  b" with two blanks gives "a", "" and "b", and an
// empty text gives one empty part. The result is therefore never empty.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t blank = text.find(' ', start);
        parts.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) return parts;
        start = blank + 1;
    }
}

std::string MyName() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->szName : std::string();
}

}  // namespace

HALCYRA_COMPONENT(UIChat);

void UIChat::Describe(Type<UIChat>& type) {
    type.Base<TouchEffects<>>();
    type.Field("textList", &UIChat::textList);
    type.Field("scrollView", &UIChat::scrollView).Optional();
    type.Field("inputText", &UIChat::inputText);
    type.Field("sendBtn", &UIChat::sendBtn);
    type.Field("settingBtn", &UIChat::settingBtn);
    type.Field("selectTargetBtn", &UIChat::selectTargetBtn);
    type.Field("emoticonObj", &UIChat::emoticonObj).Optional();
    type.Field("chatTabArray", &UIChat::chatTabArray);
    type.Field("chatPopupArray", &UIChat::chatPopupArray);
    type.Field("chatViews", &UIChat::chatViews);
    type.Field("TargetLabel", &UIChat::TargetLabel);
    type.Field("costLabel", &UIChat::costLabel);
    type.Field("macroList", &UIChat::macroList);
    type.Field("chatTypePopup", &UIChat::chatTypePopup);
    type.Field("chatTypeLabel", &UIChat::chatTypeLabel);
    type.Field("chatViewPopup", &UIChat::chatViewPopup);
    type.Method("ClickTab", &UIChat::ClickTabByName);
    type.Method("OnChangeChat", &UIChat::OnChangeChat);
    type.Method("OnSendChat", &UIChat::OnSendChat);
    type.Method("OnWindownSendChat", &UIChat::OnWindownSendChat);
    type.Method("ClickSend", &UIChat::ClickSend);
    type.Method("OnSendChatMacro", &UIChat::OnSendChatMacro);
    type.Method("OnClickMacro", &UIChat::OnClickMacro);
    type.Method("OnChangeMacro", &UIChat::OnChangeMacro);
    type.Method("ClickLabel", &UIChat::ClickLabel);
    type.Method("OpenPopup", &UIChat::OpenPopup);
    type.Method("ClosePopup", &UIChat::ClosePopup);
    type.Method("OnClickChatTypePopop", &UIChat::OnClickChatTypePopop);
    type.Method("OnChangeChatType", &UIChat::OnChangeChatType);
    type.Method("OnChangeChatMenuTab", &UIChat::OnChangeChatMenuTab);
    type.Method("OnClickChatViewPopop", &UIChat::OnClickChatViewPopop);
    type.Method("OnChangeChatView", &UIChat::OnChangeChatView);
    type.Method("OpenChatTabOption", &UIChat::OpenChatTabOption);
    type.Method("CloseChatTabOption", &UIChat::CloseChatTabOption);
    type.Method("TabOn", &UIChat::TabOn);
    type.Method("TabOff", &UIChat::TabOff);
    type.Method("OnClickClose", &UIChat::OnClickClose);
    type.Method("OpenShop", &UIChat::OpenShop);
    type.Method("Close", &UIChat::Close);
}

// --- Hooks ---

void UIChat::OnCreate() {
    instance = this;
    const CharacterStatus* status = MyCharacter::Status();
    // The price is taken once, when the window is created. The label and the gold test in
    // ChannelText both use this value, so what is shown and what is asked for agree.
    ctAllCostCash =
        ReducedPrice(HalcyraManager::instance->gameData.AllChatCost, status ? status->chatting_cost_dec : 0);
    costLabel->SetText("x" + CommonUtil::ConvertValueStringFormat(ctAllCostCash));
    checkChangeText = false;
    // Both bounds are needed: the layout may hold fewer fields than there are default texts, or
    // more.
    for (size_t i = 0; i < macroList.size() && i < kMacroCount; ++i) {
        macroList[i]->SetText(Settings::instance->GetString(MacroKey(i), kDefaultMacros[i]));
    }
    if (const Ref<UIPopupBase> viewPopup = chatViewPopup->Get<UIPopupBase>()) {
        viewPopup->DisableHandler.Add(this, [this] { OnViewPopupHidden(); });
    }
}

void UIChat::OnShow() {
    if (UIBottomChat::isInstance) UIBottomChat::isInstance->NewMsgCheck();
    // This comes before OpenChat, which works on the channel and target that are set up here.
    OpenChatInit();
    // A limit of 0 lets the input take a text of any length, which SetInput also relies on.
    if (LocalPlayer() && LocalPlayer()->adminType >= A_GM) inputText->SetLimit(0);
    OpenChat();
    FrameThePlayer(kChatFraming);
}

void UIChat::OnDestroy() {
    // Only the window that is still registered clears the pointer, so a newer one that has taken
    // it over in OnCreate stays reachable.
    if (instance == this) instance = nullptr;
    FrameThePlayer(kCentreFraming);
}

// The window covers the left of the screen, so the camera shows the player right of centre while it exists.
void UIChat::FrameThePlayer(float screenX) {
    const Ref<FreeLockGameCamera> camera = FreeLockGameCamera::instance;
    if (!camera || !camera->freeLookRig) return;
    for (OrbitRig::Orbit& orbit : camera->freeLookRig->orbits) orbit.screenX = screenX;
}

void UIChat::OpenChatInit() {
    isChat = true;
    // The window's own copy of the target is filled even when another channel is current;
    // ChangChatType then hides the label, but the target stays set.
    if (ChatManager::instance->WisperTarget) SetWisperTarget(*ChatManager::instance->WisperTarget);
    ChangChatType(ChatManager::instance->currChatType);
}

// Coming back to a whisper target goes back to the whisper channel, and the chooser says so.
void UIChat::OpenChat() {
    isChat = true;
    ChatManager& chat = *ChatManager::instance;
    if (chat.WisperTarget && chat.currChatType != CT_WISPER) ChangChatType(CT_WISPER);
    chat.ChangeTab(chat.currChatType, false);
    ShowControls();
    SelectTabOf(chat.currChatType);
    if (scrollView) scrollView->ResetPosition();
    ShowNewMarks();
}

// --- Channels and target ---

void UIChat::ChangChatType(int t) {
    // The tab that is left closes its option panel.
    const int old = ChatManager::instance->currChatType;
    // This has to run before the channel is overwritten, because TabOff closes the option panel
    // through CloseChatTabOption, which looks up the tab of the current channel.
    if (old != t && TabOf(old)) TabOff(old);
    // Stored before the toggle below is switched on: if that reports back to OnChangeChatType, the
    // channel found there already equals the current one and the call ends instead of starting a
    // second change.
    ChatManager::instance->currChatType = static_cast<uint8_t>(t);
    if (const SendFormat* format = FormatOf(t)) {
        chatTypeLabel->SetText(format->label);
        if (const Ref<Node> toggle = chatTypePopup->FindInTree(format->toggle)) {
            if (const auto widget = toggle->Get<Toggle>()) widget->SetOn(true);
        }
    }
    if (t == CT_WISPER && ChatManager::instance->WisperTarget) {
        SetWisperTarget(*ChatManager::instance->WisperTarget);
    } else {
        ClearTarget();
    }
    chatTypePopup->SetActive(false);
    // The flags are read for the channel just stored, and the two calls after this use them, one
    // for the list and one for the switches.
    LoadChatViewOption();
    ApplyChatViewOption();
    ApplyChatViewOptionUI();
    ShowControls();
    SelectTabOf(t);
}

void UIChat::ClickTab(int nextType) {
    if (nextType == CT_GUILD) {
        // A guild id of 0 and a request to join that is still open both count as no guild. The
        // refusal comes before anything changes, so the present tab stays chosen.
        const Shared<PlayerData> player = LocalPlayer();
        if (!player || player->GID == 0 || player->G_Rank == GR_JOIN_REQUEST) {
            return CommonUtil::OpenWarningMsg(kNoGuild);
        }
    }
    if (nextType != ChatManager::instance->currChatType) ChangChatType(nextType);
}

void UIChat::ClickTabByName(const std::string& name) {
    // The name holds the channel's number as text; one that does not parse as a number is ignored.
    if (const auto channel = ParseNumber<int>(name)) ClickTab(*channel);
}

// The target's own copy: the rows and links that chose it are reused for other players afterwards.
void UIChat::SetWisperTarget(const BaseMember& targetInfo) {
    const BaseMember target = targetInfo;
    // Two copies are kept: ChatManager's lets a window that opens later restore the target, and
    // the window's own is the one read when a whisper is sent.
    ChatManager::instance->WisperTarget = target;
    WisperTarget = target;
    ClosePopup(std::string(kSelectTargetPopup));
    TargetLabel->SetText(target.Name + ": ");
    TargetLabel->SetActive(true);
    ReflowInputRow();
}

// --- The input ---

void UIChat::OnChangeChat(const std::string& msg) {
    inputText->GetLabel()->SetMarkup(true);
    if (msg.empty()) {
        // An emptied input has nothing to send, so OnSendChat must not find it marked as changed.
        checkChangeText = false;
        return;
    }
    std::string text = msg;
    const std::vector<std::string> parts = SplitAtBlanks(msg);
    // The shortcut takes effect at the blank after the name: "/w Ann" has two parts and stays as
    // typed, while "/w Ann " has the three parts "/w", "Ann" and "", which makes Ann the target.
    const bool isWhisperShortcut =
        msg.size() >= 3 && msg[0] == '/' && (msg[1] == 'w' || msg[1] == 'W') && parts.size() >= 3;
    if (isWhisperShortcut) {
        ChangChatType(CT_WISPER);
        // Only the name is known here, so the id is 0; ChannelText puts the name at the head of
        // the whisper.
        SetWisperTarget({.PID = 0, .Name = parts[1], .isConnect = false});
        // The command has done its work, so the input starts empty for the message itself.
        text.clear();
    }
    checkChangeText = true;
    SetInput(text);
}

void UIChat::OnSendChat(const std::string& typed) {
    // The flag is dropped further down before anything is sent, so one change of the input leads
    // to at most one send. OnChangeChat and OnSendChatMacro are what set it.
    if (!checkChangeText || typed.empty()) return;
    std::string msg = typed;
    if (!shareText.empty()) {
        // The input shows only the plain words of a shared text, and here they are exchanged for
        // its markup. If the player has altered those words nothing matches and the text goes as
        // typed; the share is forgotten either way.
        msg = ReplaceAll(msg, shareText, shateTextValue);
        shareTextClear();
    }
    checkChangeText = false;
    const int channel = ChatManager::instance->currChatType;
    if (channel == CT_SYSTEM) return;
    const Shared<PlayerData> player = LocalPlayer();
    // Commands leave here before ChannelText, so the channel's tests do not touch them. A text
    // with a leading slash from a player of type A_USER goes on as ordinary chat.
    if (msg.starts_with('/') && player && player->adminType != A_USER) return RunAdminCommand(msg);

    const std::optional<std::string> text = ChannelText(msg);
    // A refused line ends here, before SetInput empties the input.
    if (!text) return;
    ChatManager::instance->SendChat(channel, BWFManager::instance->convertWord(*text),
                                    WisperTarget ? WisperTarget->PID : 0);
    SetInput("");
}

// The Enter key of a desktop keyboard sends; a phone's keyboard only closes.
void UIChat::OnWindownSendChat(const std::string& msg) {
    if (Platform::instance->isDesktop) OnSendChat(msg);
}

void UIChat::ClickSend() {
    OnSendChat(inputText->Text());
}

void UIChat::OnSendChatMacro(const std::string& msg) {
    const bool wasChanged = checkChangeText;
    // OnSendChat turns away text that is not marked as changed, and a macro was never typed. The
    // mark is set for this call only and then put back to what the typed line had.
    checkChangeText = true;
    OnSendChat(msg);
    checkChangeText = wasChanged;
}

void UIChat::OnClickMacro(const std::string& buttonName) {
    // "Btn_Macro3" leaves "3", which is position 2 in macroList. The minimum keeps the start
    // within a name shorter than the prefix, where substr would throw.
    const auto number = ParseNumber<int>(buttonName.substr(std::min(buttonName.size(), kMacroButton.size())));
    if (number && InRange(macroList, *number - 1)) OnSendChatMacro(macroList[static_cast<size_t>(*number - 1)]->Text());
}

void UIChat::OnChangeMacro(Ref<Node> field) {
    // The field's place in macroList decides its key, so an edit of the third one is stored as
    // MacroText_3. A node that belongs to none of the fields stores nothing.
    const auto place =
        std::ranges::find_if(macroList, [&](const Ref<Input>& each) { return &each->GetNode() == field.Get(); });
    if (place == macroList.end()) return;
    Settings::instance->SetString(MacroKey(static_cast<size_t>(place - macroList.begin())), (*place)->Text());
}

void UIChat::SaveMacro() {
    for (size_t i = 0; i < macroList.size(); ++i) Settings::instance->SetString(MacroKey(i), macroList[i]->Text());
}

void UIChat::shareTextAdd(const std::string& t) {
    // The input receives only the readable words, in place of whatever was typed, and OnChangeChat
    // marks them as ready to send. The markup waits in shateTextValue until OnSendChat puts it in;
    // sharing again replaces the earlier text.
    shareText = ParseMarkup(t).Plain();
    shateTextValue = t;
    OnChangeChat(shareText);
}

void UIChat::shareTextClear() {
    shareText.clear();
    shateTextValue.clear();
}

// --- The list ---

// A line break written as backslash and n splits a line; lines put in at the top go in from the last, so that the
// message keeps its order.
void UIChat::OnRecvChat(const std::string& msg, bool isReverse, bool updateVisible) {
    std::vector<std::string> lines;
    for (const std::string& part : Split(ReplaceAll(msg, "\\n", "\n"), '\n')) lines.push_back(part);
    if (isReverse) {
        // For the lines "a" and "b", b goes in at the top first and a then lands above it.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) textList->ReverseAdd(*line, updateVisible);
    } else {
        for (const std::string& line : lines) textList->Add(line);
    }
}

void UIChat::ClickLabel() {
    ChatManager::instance->ClickLabel(textList);
}

std::vector<uint8_t> UIChat::TabOptions(uint8_t chatType) const {
    const Ref<UIChatTab> tab = TabOf(chatType);
    // A channel without a tab has no options, so its list is empty.
    return tab ? tab->OptionList : std::vector<uint8_t>();
}

void UIChat::Rebuilding() {
    ChatManager::instance->ChangeTab(ChatManager::instance->currChatType, true);
}

// --- Popups, filters and tabs ---

void UIChat::OpenPopup(const std::string& name) {
    for (const Ref<Node>& popup : chatPopupArray) {
        // The same call opens and closes: a popup that is already active is hidden. Other popups
        // in the array are left as they are.
        if (popup->Name() == name) popup->SetActive(!popup->ActiveSelf());
    }
}

void UIChat::ClosePopup(const std::string& name) {
    for (const Ref<Node>& popup : chatPopupArray) {
        if (popup->Name() == name) popup->SetActive(false);
    }
}

void UIChat::OnClickChatTypePopop() {
    chatTypePopup->SetActive(!chatTypePopup->ActiveSelf());
}

void UIChat::OnChangeChatType(Ref<Node> toggle) {
    const auto widget = toggle ? toggle->Get<Toggle>() : nullptr;
    // A toggle that has just gone off is ignored; only the one that is on chooses a channel.
    if (!widget || !widget->IsOn()) return;
    const Ref<Node> labelNode = toggle->Find("Label");
    const auto label = labelNode ? labelNode->Get<Label>() : nullptr;
    const std::string word = label ? label->Text() : std::string();
    // A label that matches no entry of the table leaves this choice standing.
    int channel = CT_ALL;
    for (const SendFormat& format : kSendFormats) {
        if (format.label == word) channel = format.channel;
    }
    if (channel != ChatManager::instance->currChatType) ChangChatType(channel);
}

void UIChat::OnChangeChatMenuTab(Ref<Node> toggle) {
    const auto widget = toggle ? toggle->Get<Toggle>() : nullptr;
    const auto index = toggle ? ParseNumber<int>(toggle->Name()) : std::nullopt;
    // The toggle's name is its view's position in chatViews, so a name that is no number or lies
    // out of range changes nothing.
    if (!widget || !index || !InRange(chatViews, *index)) return;
    chatViews[static_cast<size_t>(*index)]->SetActive(widget->IsOn());
}

void UIChat::OnClickChatViewPopop() {
    if (chatViewPopup->ActiveSelf()) {
        // Hiding it applies and saves the switches (OnViewPopupHidden).
        chatViewPopup->SetActive(false);
        return;
    }
    // Read from Settings again, so that the switches start from what is stored for the current
    // tab.
    LoadChatViewOption();
    ApplyChatViewOptionUI();
    chatViewPopup->SetActive(true);
}

// The popup goes by its button, its shade or the back action alike; a popup that goes with the window applies nothing.
void UIChat::OnViewPopupHidden() {
    // The node's own flag tells the two cases apart: it stays true when a parent was hidden and is
    // false only when the popup itself was.
    if (chatViewPopup->ActiveSelf()) return;
    ApplyChatViewOption();
    SaveChatViewOption();
}

void UIChat::OnChangeChatView(Ref<Node> viewSwitch) {
    const auto widget = viewSwitch ? viewSwitch->Get<Toggle>() : nullptr;
    const auto index = viewSwitch ? ParseNumber<int>(viewSwitch->Name()) : std::nullopt;
    if (!widget || !index || !InRange(viewFlags, *index)) return;
    // Only the flag changes here. The list and the settings follow in OnViewPopupHidden, so
    // several switches can be set before the list is filtered again.
    viewFlags[static_cast<size_t>(*index)] = widget->IsOn() ? 1 : 0;
}

void UIChat::OpenChatTabOption() {
    if (const Ref<UIChatTab> tab = TabOf(ChatManager::instance->currChatType)) tab->OpenOption();
}

void UIChat::CloseChatTabOption() {
    if (const Ref<UIChatTab> tab = TabOf(ChatManager::instance->currChatType)) tab->CloseOption();
}

void UIChat::TabOn(int index) {
    const Ref<UIChatTab> tab = TabOf(index);
    if (!tab) return;
    tab->CheckTab();
    tab->OffNewIcon();
}

void UIChat::TabOff(int index) {
    if (const Ref<UIChatTab> tab = TabOf(index)) tab->CheckTab();
    CloseChatTabOption();
}

void UIChat::OnClickClose() {
    UIGameMenu::instance->Close_Window();
}

void UIChat::OpenShop() {
    UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
}

void UIChat::Close() {
    isChat = false;
    ChatManager::instance->RebuildBottomChat();
}

// --- Steps ---

void UIChat::ShowControls() {
    const int channel = ChatManager::instance->currChatType;
    const bool canWrite = channel != CT_SYSTEM;
    inputText->SetActive(canWrite);
    sendBtn->SetActive(canWrite);
    // The options button is left out for the system, all and whisper channels.
    settingBtn->SetActive(canWrite && channel != CT_ALL && channel != CT_WISPER);
    selectTargetBtn->SetActive(channel == CT_WISPER);
    if (emoticonObj) emoticonObj->SetActive(canWrite);
    // Last, because the row is laid out by which of its controls are active at this point.
    ReflowInputRow();
}

void UIChat::ShowNewMarks() {
    ChatManager& chat = *ChatManager::instance;
    for (const uint8_t channel : chat.NewChatType) {
        // The current channel's lines are already in view, so it gets no mark.
        if (channel == chat.currChatType) continue;
        if (const Ref<UIChatTab> tab = TabOf(channel)) tab->OnNewIcon();
    }
    // The marks now rest with the tabs, which keep them until they are chosen, so the same news is
    // not marked again at the next opening.
    chat.NewChatType.clear();
}

Ref<UIChatTab> UIChat::TabOf(int chatType) const {
    const auto found =
        std::ranges::find_if(chatTabArray, [&](const Ref<UIChatTab>& tab) { return tab->chatType == chatType; });
    // A channel may have no tab, so callers test the result before they use it.
    return found == chatTabArray.end() ? nullptr : *found;
}

// The chosen tab shows its lines, so its new mark goes with the choice.
void UIChat::SelectTabOf(int chatType) {
    for (const Ref<UIChatTab>& tab : chatTabArray) {
        if (tab->chatType != chatType) {
            tab->NonActive();
            continue;
        }
        tab->Active();
        tab->OffNewIcon();
    }
}

// The window's own texts may be longer than the player may type.
void UIChat::SetInput(const std::string& text) {
    const int limit = inputText->Limit();
    inputText->SetLimit(0);
    inputText->SetText(text);
    // The limit found before is put back, not a fixed one, because OnShow may have lifted it for
    // this player.
    inputText->SetLimit(limit);
}

void UIChat::ClearTarget() {
    // Only the label is emptied. WisperTarget stays set here and in ChatManager, so a return to
    // the whisper channel finds the same player.
    TargetLabel->SetText("");
    TargetLabel->SetActive(false);
    ReflowInputRow();
}

// The input takes the room that the hidden controls leave.
void UIChat::ReflowInputRow() {
    if (const Ref<Node> row = inputText->GetNode().Parent()) {
        if (const auto widget = row->Get<Widget>()) widget->Reflow();
    }
}

void UIChat::SystemLine(int index, const std::string& argument) {
    const std::string line = "[ffffff][System]" + CommonUtil::GetSystemStr(index, argument) + "[-]";
    // The line is handed over as if it had been received, so it appears among the chat lines and
    // not in a box.
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", line, false, false);
}

// Empty when the channel refuses the line; the input then keeps it.
std::optional<std::string> UIChat::ChannelText(const std::string& msg) {
    const int channel = ChatManager::instance->currChatType;
    const std::string name = MyName();
    const Shared<PlayerData> player = LocalPlayer();
    switch (channel) {
        case CT_WISPER:
            if (OptionManager::instance->GetSystemOption(OptionManager::WHISPEROPTION) == 1) {
                CommonUtil::OpenWarningMsg(kWhispersRefused);
            }
            if (!WisperTarget) {
                CommonUtil::OpenWarningMsg(kNoTarget);
                return std::nullopt;
            }
            // A whisper to Ann with the text "hello" goes out as "Ann hello".
            return WisperTarget->Name + " " + msg;
        case CT_ALL: {
            // A negative price counts as 0; cast to an unsigned type as it is, it would become a
            // huge number that no amount of gold reaches. With a price of 300, 299 gold is refused
            // and 300 is enough. The gold is only compared here, not taken.
            if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(0, ctAllCostCash))) {
                SystemLine(kNoGold);
                return std::nullopt;
            }
            const float left = ChatManager::instance->allCahtCooltime;
            if (left > 0) {
                // Rounded up, so 2.1 shows as 3 and the line never says 0 while it still refuses.
                SystemLine(kCoolingDown, std::to_string(static_cast<int>(std::ceil(left))));
                return std::nullopt;
            }
            // Started only after both tests have passed, so a refused line does not lengthen the
            // wait.
            ChatManager::instance->allCahtCooltime = HalcyraManager::instance->gameData.AllChatCooltime;
            return Format(FormatOf(channel)->text, name, name, msg);
        }
        case CT_PARTY:
            // A list with a single member is refused just like an empty one.
            if (!player || player->List_PartyMembers.size() < 2) {
                UIMessageBox::Open(CommonUtil::GetSystemStr(kNoParty));
                return std::nullopt;
            }
            return Format(FormatOf(channel)->text, name, name, msg);
        case CT_SIGHT:
        case CT_GUILD: return Format(FormatOf(channel)->text, name, name, msg);
        // The system channel does not get this far, since OnSendChat returns for it earlier.
        default: CommonUtil::OpenWarningMsg(kCannotSendHere); return std::nullopt;
    }
}

// Commands go out as typed, unfiltered; the server carries them out.
void UIChat::RunAdminCommand(const std::string& msg) {
    const std::vector<std::string> parts = SplitAtBlanks(msg);
    // The number counts only when it is the one argument: "/tel 12" gives 12, while "/tel 12 3"
    // has three parts and gives none, so nothing is sent and the input is just emptied.
    const auto number = parts.size() == 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
    ChatManager& chat = *ChatManager::instance;
    const Shared<PlayerData> player = LocalPlayer();
    // The words are looked for anywhere in the text and the first branch that matches wins, so a
    // text with both "/quest" and "item" is handled as a quest command.
    if (msg.find("/tel") != std::string::npos) {
        if (number) Network_Send::instance->C2G_Teleport(*number, true);
    } else if (msg.find("/rage") != std::string::npos) {
        // This changes the client's own record and sends nothing.
        if (player) player->rageCurrent = player->rageMax;
    } else if (msg.find("/quest") != std::string::npos) {
        // "/quest 45" goes out as "/quest 1 45 0 0 0 0".
        if (number) chat.SendChat(CT_CHEAT, Format("/quest 1 {0} 0 0 0 0", *number), 0);
    } else if (msg.find("item") != std::string::npos) {
        // The cast keeps the subtraction signed, so a list longer than the bag gives a negative
        // number and is refused too. The return skips the last line, so the command stays in the
        // input for another try.
        if (player && player->MY_INVENTORY_COUNT - static_cast<int>(player->itemList.size()) < 1) {
            return CommonUtil::OpenWarningMsg(kBagFull);
        }
        chat.SendChat(CT_CHEAT, msg, 0);
    } else {
        if (msg.find("invin") != std::string::npos && ObjectManager::instance) {
            // Any "1" in the command switches the mode on and its absence switches it off; the
            // command itself is still sent below.
            ObjectManager::instance->invinMode = msg.find('1') != std::string::npos;
        }
        chat.SendChat(CT_CHEAT, msg, 0);
    }
    SetInput("");
}

// --- View filters ---

void UIChat::LoadChatViewOption() {
    const int tabChannel = ChatManager::instance->currChatType;
    const std::optional<std::string_view> tab = TabWord(tabChannel);
    if (!tab) return;
    for (size_t i = 0; i < std::size(kViewChannels); ++i) {
        const ViewChannel& view = kViewChannels[i];
        // A tab's own channel is shown whatever is stored, and the others are shown until a
        // setting says otherwise. On the guild tab the party switch is read from
        // CHAT_VIEW_GUILD_PARTY.
        const bool isShown = view.channel == tabChannel ||
                             Settings::instance->GetInt(Format("CHAT_VIEW_{0}_{1}", *tab, view.word), 1) == 1;
        viewFlags[i] = isShown ? 1 : 0;
    }
}

void UIChat::ApplyChatViewOption() {
    std::vector<uint8_t> filter;
    for (size_t i = 0; i < std::size(kViewChannels); ++i) {
        // The filter lists the channels to show, so a flag of 0 simply leaves its channel out.
        if (viewFlags[i] == 1) filter.push_back(static_cast<uint8_t>(kViewChannels[i].channel));
    }
    ChatManager::instance->ChangeChatOption(filter);
    if (scrollView) scrollView->ResetPosition();
}

void UIChat::ApplyChatViewOptionUI() {
    for (size_t i = 0; i < std::size(kViewChannels); ++i) {
        const Ref<Node> viewSwitch = chatViewPopup->FindInTree(std::to_string(i));
        const auto toggle = viewSwitch ? viewSwitch->Get<Toggle>() : nullptr;
        // If this reports back to OnChangeChatView, the flag is written with the value it already
        // has, so the order of the switches does not matter.
        if (toggle) toggle->SetOn(viewFlags[i] == 1);
    }
}

void UIChat::SaveChatViewOption() {
    const int tabChannel = ChatManager::instance->currChatType;
    const std::optional<std::string_view> tab = TabWord(tabChannel);
    if (!tab) return;
    for (size_t i = 0; i < std::size(kViewChannels); ++i) {
        // Not stored, because LoadChatViewOption turns the tab's own channel on regardless;
        // switching it off lasts only until the flags are loaded again.
        if (kViewChannels[i].channel == tabChannel) continue;
        Settings::instance->SetInt(Format("CHAT_VIEW_{0}_{1}", *tab, kViewChannels[i].word), viewFlags[i]);
    }
}

}  // namespace halcyra
