/*
 * Fills a grid with emoticon buttons copied from one template entry, and puts a clicked emoticon
 * at the end of the chat input. The entry's node name carries the character code from creation to
 * click.
 */
#include "ui/screens/social/ui_chat_popup_emoticon.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/util/nodes.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/sprite.h"
#include "ui/screens/social/ui_chat.h"

namespace halcyra {

HALCYRA_COMPONENT(UIChatPopupEmoticon);

void UIChatPopupEmoticon::Describe(Type<UIChatPopupEmoticon>& type) {
    type.Base<UIPopupBase>();
    type.Field("cashingObj", &UIChatPopupEmoticon::cashingObj);
    type.Field("objGrid", &UIChatPopupEmoticon::objGrid);
    type.Method("ClickEmoticon", &UIChatPopupEmoticon::ClickEmoticon);
    type.Method("Close", &UIChatPopupEmoticon::Close);
}

void UIChatPopupEmoticon::OnCreate() {
    for (int k = 1; k <= kCount; ++k) {
        // Copies must all be made before the template is destroyed below. Entry 1 is named "970"
        // and shows 40_emoticon_01; entry 40 is named "1009" and shows 40_emoticon_40.
        const Ref<Node> entry = Instantiate(cashingObj, objGrid->GetNode());
        entry->SetName(std::to_string(kFirstCode + k));
        if (const auto picture = entry->Get<Sprite>()) picture->SetSprite(Format("40_emoticon_{0:D2}", k));
        CommonUtil::InitTransform(entry);
        entry->SetActive(true);
    }
    cashingObj->DestroyNow();
    objGrid->Reposition();
}

void UIChatPopupEmoticon::ClickEmoticon(const std::string& name) {
    const auto code = ParseNumber<int>(name);
    if (!code || !UIChat::instance) return;
    const std::string emoticon = ToUtf8(std::u32string(1, static_cast<char32_t>(*code)));
    // OnChangeChat receives the whole new text, so what was already typed has to be put in front.
    UIChat::instance->OnChangeChat(UIChat::instance->inputText->Text() + "[ffffff]" + emoticon + "[-]");
    Hide();
}

}  // namespace halcyra
