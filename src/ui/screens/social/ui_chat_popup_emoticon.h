// The chat window's forty emoticons; choosing one puts it at the end of the input.
#pragma once

#include <string>

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Grid;

class UIChatPopupEmoticon : public UIPopupBase {
public:
    static void Describe(Type<UIChatPopupEmoticon>& type);

    static constexpr int kCount = 40;
    // Emoticon k is the character of this code plus k.
    static constexpr int kFirstCode = 969;

    // An entry is named by its character's code.
    void ClickEmoticon(const std::string& name);
    void Close() { Hide(); }

    Ref<Node> cashingObj;
    Ref<Grid> objGrid;

private:
    void OnCreate() override;
};

}  // namespace halcyra
