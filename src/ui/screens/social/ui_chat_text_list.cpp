/*
 * Adds a line at the front of the inherited paragraph deque, and sets the list's height from its
 * line count.
 */
#include "ui/screens/social/ui_chat_text_list.h"

#include <cmath>

namespace halcyra {

HALCYRA_COMPONENT(UIChatTextList);

void UIChatTextList::Describe(Type<UIChatTextList>& type) {
    type.Base<TextList>();
}

void UIChatTextList::ReverseAdd(const std::string& text, bool updateVisible) {
    std::deque<std::string>& lines = EditParagraphs();
    if (std::cmp_greater(lines.size(), Limit())) lines.pop_front();
    lines.push_front(text);
    if (updateVisible) Rebuild();
}

void UIChatTextList::LabelSizeRebuild() {
    // The step is cut to whole units: a line height of 20.6 gives 25, so three lines make 75.
    SetHeight(static_cast<float>(LineCount()) * std::trunc(LineHeight() + 5));
}

}  // namespace halcyra
