/*
 * Handles one chat tab's option panel, where extra channels are ticked on or off, and its
 * new-message icon. Panel entries are named by channel number, and each click changes the tab's
 * own list and then has the chat window rebuild. Panel and icon are both optional, so tabs without
 * them ignore the calls.
 */
#include "ui/screens/social/ui_chat_tab.h"

#include <algorithm>

#include "base/numbers.h"
#include "ui/screens/social/ui_chat.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// The tick is the entry's first child, so the order of children in the layout matters; an entry
// without children gives null.
Node* CheckMark(const Node& entry) {
    return entry.Children().empty() ? nullptr : entry.Children().front();
}

}  // namespace

HALCYRA_COMPONENT(UIChatTab);

void UIChatTab::Describe(Type<UIChatTab>& type) {
    type.Base<UITabBase>();
    type.Field("OptionObj", &UIChatTab::OptionObj).Optional();
    type.Field("newIcon", &UIChatTab::newIcon).Optional();
    type.Field("chatType", &UIChatTab::chatType);
    type.Method("OpenOption", &UIChatTab::OpenOption);
    type.Method("CloseOption", &UIChatTab::CloseOption);
    type.Method("CheckObtion", &UIChatTab::CheckObtion);
}

void UIChatTab::OpenOption() {
    if (!OptionObj) return;
    // Opening an open panel closes it, so one button can serve for both.
    if (OptionObj->ActiveSelf()) return CloseOption();
    OptionObj->SetActive(true);
    const auto& filter = ChatManager::instance->currChatOptionList;
    for (Node* entry : OptionObj->Children()) {
        const auto channel = ParseNumber<int>(entry->Name());
        Node* mark = CheckMark(*entry);
        if (channel && mark && std::ranges::find(filter, *channel) != filter.end()) mark->SetActive(true);
    }
}

void UIChatTab::CloseOption() {
    if (OptionObj) OptionObj->SetActive(false);
}

// Toggles the channel: with 2 and 4 held, clicking entry "4" leaves 2, and clicking it again
// appends 4. The list changes even if the entry has no tick to show it.
void UIChatTab::CheckObtion(Ref<Node> entry) {
    if (!entry) return;
    const auto channel = ParseNumber<uint8_t>(entry->Name());
    if (!channel) return;
    Node* mark = CheckMark(*entry);
    const auto held = std::ranges::find(OptionList, *channel);
    if (held != OptionList.end()) {
        OptionList.erase(held);
        if (mark) mark->SetActive(false);
    } else {
        OptionList.push_back(*channel);
        if (mark) mark->SetActive(true);
    }
    // Comes last so that the rebuild sees the changed list.
    if (UIChat::instance) UIChat::instance->Rebuilding();
}

void UIChatTab::OnNewIcon() {
    if (newIcon) newIcon->SetActive(true);
}

void UIChatTab::OffNewIcon() {
    if (newIcon) newIcon->SetActive(false);
}

}  // namespace halcyra
