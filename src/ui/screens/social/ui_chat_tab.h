// A tab of the chat window: its channel, the extra channels that it shows, its option panel and its news mark.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/shell/ui_tab_base.h"

namespace halcyra {

class UIChatTab : public UITabBase {
public:
    static void Describe(Type<UIChatTab>& type);

    // Shows the channels of the model's view filter as marked.
    void OpenOption();
    void CloseOption();
    // An entry of the panel, named by its channel.
    void CheckObtion(Ref<Node> entry);
    void OnNewIcon();
    void OffNewIcon();

    // Entries are named by their channel, and their first child is the check mark.
    Ref<Node> OptionObj;
    // Not kept: a new window starts without extra channels.
    std::vector<uint8_t> OptionList;
    Ref<Node> newIcon;
    int chatType = 0;
};

}  // namespace halcyra
