/*
 * Takes in chat lines and notices, keeps a bounded history of them and shows them in the chat
 * window and the HUD's line. RecvChat is the way in: it dresses the text, Store files it, and Push
 * shows it if currChatOptionList holds its channel. Changing a tab or filter refills the lists
 * from the history through RebuildList. Raid kills travel as party chat and are taken out before
 * they are filed. Links inside the lines come back through ClickLink, which opens a whisper or an
 * item page.
 */
#include "world/social/chat_manager.h"

#include <algorithm>
#include <charconv>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/string_tables.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/platform/settings.h"
#include "engine/scene/game_time.h"
#include "modes/dungeons/raid_dungeon.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_store.h"
#include "ui/screens/items/ui_item_popup_info.h"
#include "ui/screens/social/ui_bottom_chat.h"
#include "ui/screens/social/ui_chat.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "ui/screens/social/ui_trade.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/social/trade_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(ChatManager);

namespace {

// Closes what a sender left open, so that it cannot colour the lines after.
constexpr std::string_view kLineEnd = " [-][FF]";
constexpr std::string_view kKillLine = "RAID_KILL";
// How long the same notice is held back after it was shown; see SendSystemMsg.
constexpr float kNoticeGuardSeconds = 1;
constexpr std::string_view kPlayerLink = "NAME:";
constexpr std::string_view kItemLink = "itemIndex:";
constexpr std::string_view kOwnItemLink = "itemUID:";
// The key and the index; or the key and all fifteen values.
constexpr size_t kShortItemLinkParts = 2;
constexpr size_t kFullItemLinkParts = 16;

// Empty pieces are kept, so two blanks in a row shift the parts after them: "a  b" gives "a", ""
// and "b". An empty text gives one empty part.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t blank = text.find(' ', start);
        const size_t end = blank == std::string::npos ? text.size() : blank;
        parts.push_back(text.substr(start, end - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return parts;
}

// The whole text must be a number that fits: "12" is read, while "12x", an empty text and an
// overflowing number give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool Contains(const std::vector<uint8_t>& list, uint8_t value) {
    return std::ranges::find(list, value) != list.end();
}

// The channels of a view filter, in the order the chat window lists them, with the words of their stored keys.
constexpr std::pair<uint8_t, std::string_view> kViewChannels[] = {
    {CT_SYSTEM, "SYSTEM"}, {CT_WISPER, "WISPER"}, {CT_GUILD, "GUILD"},
    {CT_PARTY, "PARTY"},   {CT_SIGHT, "SIGHT"},   {CT_ALL, "ALL"},
};

// Only these tabs keep a filter of their own.
std::optional<std::string_view> TabWord(uint8_t tabChannel) {
    // Without a word there are no stored keys, and StoredViewFilter then shows every channel.
    if (tabChannel == CT_SYSTEM) return std::nullopt;
    for (const auto& [channel, word] : kViewChannels) {
        if (channel == tabChannel) return word;
    }
    return std::nullopt;
}

bool IsChatOpen() {
    return static_cast<bool>(UIChat::instance);
}

}  // namespace

void ChatManager::Describe(Type<ChatManager>& type) {
    // SendSystemMsg starts and stops the routine under this name, so the texts have to change
    // together.
    type.Method("CoSystemMsg", &ChatManager::CoSystemMsg);
}

void ChatManager::Init() {
    GetNode().KeepAcrossScenes();
    currChatType = CT_ALL;
    nCountArray.fill(0);
    // The limit holds for each channel on its own, not for the whole history.
    nHistorynum = 100;
    // The HUD's line shows what the window would show on opening, so that it is not empty before that.
    currChatOptionList = StoredViewFilter(currChatType);
}

// With CHAT_VIEW_GUILD_PARTY stored as 0, the guild tab leaves out party lines. Guild lines stay
// in that tab whatever its own key says.
std::vector<uint8_t> ChatManager::StoredViewFilter(uint8_t tabChannel) {
    const std::optional<std::string_view> tab = TabWord(tabChannel);
    std::vector<uint8_t> filter;
    for (const auto& [channel, word] : kViewChannels) {
        // A missing key reads as shown, and a tab always shows its own channel.
        const bool isShown = !tab || channel == tabChannel ||
                             Settings::instance->GetInt(Format("CHAT_VIEW_{0}_{1}", *tab, word), 1) == 1;
        if (isShown) filter.push_back(channel);
    }
    return filter;
}

void ChatManager::Update() {
    if (allCahtCooltime > 0) allCahtCooltime = std::max(0.0f, allCahtCooltime - Time::Delta());
}

// --- Intake ---

void ChatManager::RecvChat(int type, const std::string& name, const std::string& msg, bool isClientMsg,
                           bool isServerMsg) {
    // The counters cover the channels of the protocol, and nothing else can be filed.
    if (type < 0 || type >= kChannelCount) return;
    // Converted only after the range test, because a type of 256 would wrap to 0 and be filed
    // under that channel.
    const auto channel = static_cast<uint8_t>(type);
    // The ending starts with a blank, which also keeps the last number of a kill line a part of
    // its own: "RAID_KILL 5 17 99" is later split into the word, 5, 17, 99 and the closing tags.
    const std::string text = msg + std::string(kLineEnd);
    // Noted before the returns below, so cheat lines, kill lines and refused whispers leave their
    // channel here as well.
    if (!Contains(NewChatType, channel)) NewChatType.push_back(channel);
    if (channel == CT_CHEAT) return;
    // Kill lines are messages between clients, so they reach neither the history nor the screen.
    if (channel == CT_PARTY && text.find(kKillLine) != std::string::npos) return ReadKillLine(text);

    ChatData line{.type = channel, .name = name, .msg = text, .isServerMsg = isServerMsg};
    if (!isClientMsg && channel == CT_WISPER) {
        // Refusing whispers drops the ones received; the server's echo of the player's own whisper still shows.
        const Shared<PlayerData> player = LocalPlayer();
        const bool isOwnEcho = player && player->szName == name;
        if (!isOwnEcho && OptionManager::instance->GetSystemOption(OptionManager::WHISPEROPTION) == 1) return;
        // Formatting also notifies the trade window and the HUD, so it must come after the refusal
        // and run once per whisper.
        line.msg = FormatWhisper(name, text);
    } else if (!isClientMsg && channel == CT_SYSTEM && text.find("[System]") == std::string::npos) {
        line.msg = "[ffffff][System] " + text + "[-]";
    }
    // Copied before the line is moved into the history.
    const std::string shown = line.msg;
    // Filed even when its channel is hidden, so that a later change of the filter can bring it up.
    Store(std::move(line));
    if (!IsShown(channel)) return;
    Push(shown, false, true);
    Push("", true, true);
}

// The first word of the text is the name whispered to: "Abc hello" splits into "Abc" and " hello".
// An own echo shows that name as the link; for a whisper received the word is cut and the sender's
// name is linked instead.
std::string ChatManager::FormatWhisper(const std::string& name, const std::string& text) const {
    const size_t blank = text.find(' ');
    const std::string target = text.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : text.substr(blank);
    const Shared<PlayerData> player = LocalPlayer();
    const bool isOwnEcho = player && player->szName == name;

    std::string shown;
    if (isOwnEcho) {
        shown = "[FF00DD](To.)[url=NAME:" + target + "]" + target + "[/url]: " + rest + "[-]";
        if (UITrade::instance) UITrade::instance->OnRecvChat(shown, false, true);
    } else {
        shown = "[FF00DD](From.)[url=NAME:" + name + "]" + name + "[/url]: " + rest + "[-]";
        // The hints that something new has come are given only while the chat window is closed.
        if (!IsChatOpen() && UIBottomChat::isInstance) UIBottomChat::isInstance->NewMsg();
        const auto& partner = TradeManager::instance->tradeTarget;
        // The trade window gets whispers from the trade partner alone, whereas the player's own
        // echoes go there whoever they were sent to.
        if (UITrade::instance && partner && partner->Name == name) UITrade::instance->OnRecvChat(shown, false, true);
    }
    if (!IsChatOpen() && UIGame::instance) UIGame::instance->OnRecvNewInfo("Chat", true, true);
    return shown;
}

// The order of the numbers is what ReadKillLine expects: KillLine(5, 17, 99) gives "RAID_KILL 5 17
// 99", with monster 5, sender 17 and dead object 99.
std::string ChatManager::KillLine(int monsterIndex, int senderID, int deadID) {
    return std::string(kKillLine) + " " + std::to_string(monsterIndex) + " " + std::to_string(senderID) + " " +
           std::to_string(deadID);
}

void ChatManager::ReadKillLine(const std::string& text) const {
    const std::vector<std::string> parts = SplitAtBlanks(text);
    if (parts.size() < 3) return;
    const std::optional<int> monster = ParseInt(parts[1]);
    // With the third number absent, the fourth part is the closing tags; ParseInt refuses them and
    // the raid is not told.
    if (monster && RaidDungeon::instance && parts.size() > 3) {
        if (const std::optional<int> dead = ParseInt(parts[3])) RaidDungeon::instance->MonsterDead(*monster, *dead);
    }
    const std::optional<int> sender = ParseInt(parts[2]);
    const Shared<PlayerData> player = LocalPlayer();
    // The raid above hears of every kill, but the quest step skips the player's own lines and
    // those of senders that the registry does not hold.
    if (!sender || !player || *sender == player->nOID || !ObjectManager::instance) return;
    if (ObjectManager::instance->GetObject(*sender)) QuestManager::instance->killMonster(monster.value_or(0));
}

// At the limit the oldest line of the same channel makes room and the counter stays. With 100
// guild lines filed, the next one pushes out the first guild line and leaves older party lines
// alone. The counters must therefore match the list.
void ChatManager::Store(ChatData line) {
    int& count = nCountArray.at(line.type);
    if (count < nHistorynum) {
        ++count;
    } else {
        const auto oldest = std::ranges::find(chatList_, line.type, &ChatData::type);
        if (oldest != chatList_.end()) chatList_.erase(oldest);
    }
    chatList_.push_back(std::move(line));
}

bool ChatManager::IsShown(uint8_t type) const {
    return Contains(currChatOptionList, type);
}

void ChatManager::Push(const std::string& text, bool isReverse, bool updateVisible) const {
    if (UIBottomChat::isInstance) UIBottomChat::isInstance->OnRecvChat(text, isReverse, updateVisible);
    if (IsChatOpen()) UIChat::instance->OnRecvChat(text, isReverse, updateVisible);
}

// --- Sending and notices ---

bool ChatManager::SendChat(int type, const std::string& msg, int /*targetID*/) {
    // The true returned below says nothing about whether the message arrives.
    Network_Send::instance->C2G_CHAT_Packet(type, msg);
    return true;
}

void ChatManager::SendSystemMsg(int index) {
    // Drops a repeat of the notice that was just shown; a different notice goes through at once.
    if (index == currMsgIndex) return;
    currMsgIndex = index;
    // An earlier routine left running would set currMsgIndex to 0 at its end and cut short the
    // guard of the new notice.
    if (currCoMsg) StopRoutine("CoSystemMsg");
    currCoMsg = StartRoutine("CoSystemMsg", CoSystemMsg(index));
}

Routine ChatManager::CoSystemMsg(int index) {
    const auto table = GetTable<TXGameTable::XML_SystemString_Table>();
    if (!table || !table->Find(index)) {
        // Nothing was shown, so the guard is lifted without the wait.
        currMsgIndex = 0;
        co_return;
    }
    RecvChat(CT_SYSTEM, "System", CommonUtil::GetSystemStr(index), false, true);
    co_await RealSeconds(kNoticeGuardSeconds);
    currMsgIndex = 0;
}

void ChatManager::WarnningSystemMsg(int msgIndex) {
    const auto table = GetTable<TXGameTable::XML_SystemString_Table>();
    if (!table || !table->Find(msgIndex)) return;
    // Filed without the server mark, unlike the notices of CoSystemMsg, so ChangeTab leaves it out
    // when it rebuilds the CT_ALL tab.
    RecvChat(CT_SYSTEM, "System", CommonUtil::GetSystemStr(msgIndex), false, false);
}

void ChatManager::WarnningSystemMsg(const std::string& msg, bool isClientMsg, bool isServerMsg) {
    RecvChat(CT_SYSTEM, "System", msg, isClientMsg, isServerMsg);
}

void ChatManager::AddGuardianStoreMsg(const std::string& s) {
    guardianStoreMsg.push_back(s);
    if (UIGuardianStore::instance) UIGuardianStore::instance->SetShowTextMsg();
}

// The counters go with the list; left full, they would make Store treat empty channels as full.
void ChatManager::Clear() {
    chatList_.clear();
    nCountArray.fill(0);
    guardianStoreMsg.clear();
}

// --- Links ---

void ChatManager::ClickLabel(Ref<Label> label) {
    if (label) ClickLink(label->LinkUnderPointer());
}

// The tests are for pieces of the address, in this order, so an address with "NAME:" is always a player's.
void ChatManager::ClickLink(const std::string& address) {
    if (address.find(kPlayerLink) != std::string::npos) return ClickPlayerLink(address);
    if (address.find(kItemLink) != std::string::npos) return ClickItemLink(address);
    if (address.find(kOwnItemLink) != std::string::npos) return ClickOwnItemLink(address);
}

void ChatManager::ClickPlayerLink(const std::string& address) {
    const std::vector<std::string> parts = Split(address, ':');
    if (parts.size() < 2 || parts[1].empty()) return;
    if (!UIChat::instance && UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::CHAT);
    // Asked again because opening the menu above may not have brought up the window.
    if (!UIChat::instance) return;
    UIChat::instance->ClickTab(CT_WISPER);
    // The link carries only a name, so the PID is left at 0.
    UIChat::instance->SetWisperTarget({.PID = 0, .Name = parts[1], .isConnect = true});
}

// Another player's link may be damaged or made up: only an index of the item table with no values, or with all of
// them and each a number of its field's type, opens a page.
void ChatManager::ClickItemLink(const std::string& address) {
    const std::vector<std::string> parts = Split(address, ':');
    if (parts.size() != kShortItemLinkParts && parts.size() != kFullItemLinkParts) return;
    const auto index = ParseNumber<int>(parts[1]);
    const auto table = GetTable<TXGameTable::XML_Item_Table>();
    if (!index || !table || !table->Find(*index)) return;
    auto item = MakeShared<ItemData>(*index);
    // The record is built from the link and not taken from the player's items, so it gets no real
    // uid.
    item->itemUID = -1;
    // Values are written into the item as they are read; after a failure the half-filled item is
    // dropped here.
    if (parts.size() == kFullItemLinkParts && !ReadRolledValues(parts, *item)) return;
    OpenItemPage(item);
}

void ChatManager::ClickOwnItemLink(const std::string& address) {
    const std::vector<std::string> parts = Split(address, ':');
    const auto uid = parts.size() >= 2 ? ParseNumber<int64_t>(parts[1]) : std::nullopt;
    const Shared<ItemData> item = uid ? FindOwnedItem(*uid) : nullptr;
    // A uid that cannot be read or is not among the owned items opens nothing.
    if (item) OpenItemPage(item);
}

void ChatManager::OpenItemPage(const Shared<ItemData>& item) {
    if (!UIGameMenu::instance) return;
    if (const auto page = UIGameMenu::instance->Open<UIItemPopupInfo>(UI_TYPE::ITEMPOPUPINFO)) page->SetInfo(item);
}

// The order of the reads is the layout of the link. Of its sixteen parts, fourteen follow the
// index: two levels, two skill values and ten for options, which makes five pairs. Another number
// of options needs another kFullItemLinkParts, or the reads miss the parts or run past them.
bool ChatManager::ReadRolledValues(const std::vector<std::string>& parts, ItemData& item) {
    size_t next = 2;
    bool isRead = true;
    const auto byte = [&] {
        const auto value = ParseNumber<uint8_t>(parts[next++]);
        // A bad value counts as 0 and reading goes on, so the cursor stays in step while the
        // failure is remembered for the end.
        isRead = isRead && value;
        return value.value_or(0);
    };
    const auto int32 = [&] {
        const auto value = ParseNumber<int>(parts[next++]);
        isRead = isRead && value;
        return value.value_or(0);
    };
    item.itemLevel = byte();
    item.itemEnchat_Level = byte();
    for (ItemOption& option : item.options) {
        option.attr = byte();
        option.value = int32();
    }
    item.Skill_Index = int32();
    item.Skill_level = byte();
    return isRead;
}

// --- Rebuilding the lists ---

// Walks from the newest line back, putting each chosen one at the top, so that the list reads oldest first.
// `insert` puts a line at the top of its list.
template <class Choose, class Insert>
void ChatManager::RebuildList(int limit, Choose choose, Insert insert, bool allowsOneMore, bool addsEmpty) const {
    int n = 0;
    for (auto line = chatList_.rbegin(); line != chatList_.rend(); ++line) {
        if (!choose(*line)) continue;
        // Asks for the visible update only with the last insertion, instead of once for each line.
        const bool isOldest = std::next(line) == chatList_.rend();
        // With a limit of 3, this way puts in four lines and the other three. In both, the line
        // that reaches the limit carries the update and ends the walk.
        if (allowsOneMore) {
            if (n >= limit) return insert(line->msg, true);
            ++n;
        } else if (++n >= limit) {
            return insert(line->msg, true);
        }
        insert(line->msg, isOldest);
    }
    // If the oldest stored line was not chosen, no insertion has asked for the update yet, and
    // this empty one does.
    if (addsEmpty) insert("", true);
}

void ChatManager::ChangeTab(int type, bool isResetOption) {
    if (!IsChatOpen()) return;
    UIChatTextList& list = *UIChat::instance->textList;
    list.Clear();
    // The options are those of currChatType, not of `type`, so currChatType has to be set before a
    // reset is asked for.
    if (isResetOption) currChatOptionList = UIChat::instance->TabOptions(currChatType);
    if (chatList_.empty()) return;
    const auto insert = [](const std::string& text, bool updateVisible) {
        UIChat::instance->OnRecvChat(text, true, updateVisible);
    };
    if (type == CT_ALL) {
        // This tab ignores the filter: it takes all channels, but system lines only if they carry
        // the server mark.
        const auto choose = [](const ChatData& line) { return line.type != CT_SYSTEM || line.isServerMsg; };
        return RebuildList(list.Limit(), choose, insert, true, false);
    }
    // The tab's own channel is shown even when the filter lacks it.
    const auto choose = [&](const ChatData& line) { return line.type == type || IsShown(line.type); };
    RebuildList(list.Limit(), choose, insert, false, true);
}

void ChatManager::ChangeChatOption(const std::vector<uint8_t>& optionList) {
    if (!IsChatOpen()) return;
    // Taken over before the history is looked at, so that with no lines stored the filter still
    // holds for those to come.
    currChatOptionList = optionList;
    UIChatTextList& list = *UIChat::instance->textList;
    list.Clear();
    if (!chatList_.empty()) {
        const auto insert = [](const std::string& text, bool updateVisible) {
            UIChat::instance->OnRecvChat(text, true, updateVisible);
        };
        RebuildList(list.Limit(), [&](const ChatData& line) { return IsShown(line.type); }, insert, false, true);
    }
    // The HUD's line follows the same filter, so it is refilled too, up to the limit of its own
    // list.
    RebuildBottomChat();
}

void ChatManager::RebuildBottomChat() {
    if (!UIBottomChat::isInstance || !UIBottomChat::isInstance->textList) return;
    UIChatTextList& list = *UIBottomChat::isInstance->textList;
    list.Clear();
    if (chatList_.empty()) return;
    const auto insert = [](const std::string& text, bool updateVisible) {
        UIBottomChat::isInstance->OnRecvChat(text, true, updateVisible);
    };
    RebuildList(list.Limit(), [&](const ChatData& line) { return IsShown(line.type); }, insert, false, true);
}

}  // namespace halcyra
