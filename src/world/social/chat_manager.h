// The lines of every chat channel: it takes them in, formats and keeps them, and fills the chat lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/mono_singleton.h"
#include "data/records/members.h"
#include "engine/scene/routine.h"
#include "net/protocol/session_codes.h"

namespace halcyra {

class ItemData;
class Label;
class UIChatTextList;

class ChatManager : public MonoSingleton<ChatManager> {
public:
    static void Describe(Type<ChatManager>& type);

    struct ChatData {
        uint8_t type = 0;
        int PID = 0;
        std::string name;
        std::string msg;  // as shown, with its markup
        bool isServerMsg = false;
    };

    // Every line enters here. With `isClientMsg` the caller has formatted the text itself.
    void RecvChat(int type, const std::string& name, const std::string& msg, bool isClientMsg, bool isServerMsg);
    // A whisper names its target as the first word of the text, so `targetID` is not sent.
    bool SendChat(int type, const std::string& msg, int targetID = 0);
    // Shows the same notice at most once a second.
    void SendSystemMsg(int index);
    void WarnningSystemMsg(int msgIndex);
    void WarnningSystemMsg(const std::string& msg, bool isClientMsg, bool isServerMsg);
    void AddGuardianStoreMsg(const std::string& s);
    // Keeps the channel, the view filter, the news marks, the whisper target and the cool-down.
    void Clear();

    // The chat window's tab, its view filter, and the HUD's chat line after either changed.
    void ChangeTab(int type, bool isResetOption);
    void ChangeChatOption(const std::vector<uint8_t>& optionList);
    void RebuildBottomChat();
    void ClickLabel(Ref<Label> label);
    // What a tap on a link of that address does: a player's becomes the whisper target, an item's opens its page.
    // Anything else does nothing.
    void ClickLink(const std::string& address);

    // The party's kill line, which shares a kill with the raid and with the party's quests.
    static std::string KillLine(int monsterIndex, int senderID, int deadID);
    // The channels that the chat window's tab of `tabChannel` shows, as the device stores them.
    static std::vector<uint8_t> StoredViewFilter(uint8_t tabChannel);

    const std::vector<ChatData>& chatList() const { return chatList_; }
    int Count(int type) const { return nCountArray.at(static_cast<size_t>(type)); }

    static constexpr int kChannelCount = 8;
    int nHistorynum = 100;
    uint8_t currChatType = CT_ALL;
    std::vector<uint8_t> currChatOptionList;  // that of the window's first tab until the window sets one
    std::vector<uint8_t> NewChatType;
    std::optional<BaseMember> WisperTarget;
    float allCahtCooltime = 0;
    std::vector<std::string> guardianStoreMsg;
    int currMsgIndex = 0;

private:
    void Init() override;
    void Update() override;

    void ClickPlayerLink(const std::string& address);
    void ClickItemLink(const std::string& address);
    void ClickOwnItemLink(const std::string& address);
    static void OpenItemPage(const Shared<ItemData>& item);
    // False when a value is no number of its field's type.
    static bool ReadRolledValues(const std::vector<std::string>& parts, ItemData& item);

    std::string FormatWhisper(const std::string& name, const std::string& text) const;
    void ReadKillLine(const std::string& text) const;
    void Store(ChatData line);
    bool IsShown(uint8_t type) const;
    void Push(const std::string& text, bool isReverse, bool updateVisible) const;
    Routine CoSystemMsg(int index);

    template <class Choose, class Insert>
    void RebuildList(int limit, Choose choose, Insert insert, bool allowsOneMore, bool addsEmpty) const;

    std::vector<ChatData> chatList_;
    std::array<int, kChannelCount> nCountArray{};
    RoutineHandle currCoMsg;
};

}  // namespace halcyra
