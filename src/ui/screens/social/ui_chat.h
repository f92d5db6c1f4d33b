// The chat window: the stored chat of the chosen tab, and the input that writes on a channel, to a whisper target,
// with shared item links and macros.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/members.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Button;
class Input;
class Label;
class ScrollView;
class Toggle;
class UIChatTab;
class UIChatTextList;

class UIChat : public TouchEffects<> {
public:
    static inline Ref<UIChat> instance;

    static void Describe(Type<UIChat>& type);

    // The world's notices of players coming and going, which the window does not list.
    void OnRecvAddPlayer(int /*pid*/) {}
    void OnRecvRemovePlayer(int /*pid*/) {}

    // --- Channels and target ---

    void ChangChatType(int t);
    // Refused for the guild channel without a guild.
    void ClickTab(int nextType);
    void ClickTabByName(const std::string& name);
    void SetWisperTarget(const BaseMember& targetInfo);

    // --- The input ---

    void OnChangeChat(const std::string& msg);
    void OnSendChat(const std::string& msg);
    // The input's Enter key.
    void OnWindownSendChat(const std::string& msg);
    void ClickSend();
    void OnSendChatMacro(const std::string& msg);
    // A macro's button, named by its number.
    void OnClickMacro(const std::string& buttonName);
    void OnChangeMacro(Ref<Node> field);
    void SaveMacro();
    // The item link's visible text goes into the input; the link itself waits for the send.
    void shareTextAdd(const std::string& t);
    void shareTextClear();

    // --- The list ---

    void OnRecvChat(const std::string& msg, bool isReverse, bool updateVisible);
    void ClickLabel();
    // The extra channels of the tab of that channel.
    std::vector<uint8_t> TabOptions(uint8_t chatType) const;
    void Rebuilding();

    // --- Popups, filters and tabs ---

    void OpenPopup(const std::string& name);
    void ClosePopup(const std::string& name);
    void OnClickChatTypePopop();
    void OnChangeChatType(Ref<Node> toggle);
    void OnChangeChatMenuTab(Ref<Node> toggle);
    void OnClickChatViewPopop();
    void OnChangeChatView(Ref<Node> viewSwitch);
    void OpenChatTabOption();
    void CloseChatTabOption();
    // Toggle the chosen look of the tab of that channel; on also clears its new mark, off also closes the current
    // tab's option panel.
    void TabOn(int index);
    void TabOff(int index);
    void OnClickClose();
    void OpenShop();
    // The window manager closes the window.
    void Close();

    static constexpr int kMacroCount = 10;

    Ref<UIChatTextList> textList;
    Ref<ScrollView> scrollView;
    Ref<Input> inputText;
    Ref<Button> sendBtn;
    Ref<Button> settingBtn;
    Ref<Button> selectTargetBtn;
    Ref<Node> emoticonObj;
    std::vector<Ref<UIChatTab>> chatTabArray;
    std::vector<Ref<Node>> chatPopupArray;
    std::vector<Ref<Node>> chatViews;
    Ref<Label> TargetLabel;
    Ref<Label> costLabel;
    std::vector<Ref<Input>> macroList;
    Ref<Node> chatTypePopup;
    Ref<Label> chatTypeLabel;
    Ref<Node> chatViewPopup;

    bool isChat = false;
    int ctAllCostCash = 0;
    bool checkChangeText = false;
    std::optional<BaseMember> WisperTarget;
    std::string shareText;
    std::string shateTextValue;
    // By the switch names "0" to "5": system, whisper, guild, party, local, all-server; 1 is shown.
    std::array<uint8_t, 6> viewFlags{1, 1, 1, 1, 1, 1};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;

    void OpenChatInit();
    void OpenChat();
    void ShowControls();
    void ShowNewMarks();
    void FrameThePlayer(float screenX);
    Ref<UIChatTab> TabOf(int chatType) const;
    void SelectTabOf(int chatType);
    void SetInput(const std::string& text);
    void ClearTarget();
    void ReflowInputRow();
    // A refusal of the all-server channel is a line in chat.
    void SystemLine(int index, const std::string& argument = {});
    std::optional<std::string> ChannelText(const std::string& msg);
    void RunAdminCommand(const std::string& msg);

    void LoadChatViewOption();
    void ApplyChatViewOption();
    void ApplyChatViewOptionUI();
    void SaveChatViewOption();
    void OnViewPopupHidden();
};

}  // namespace halcyra
