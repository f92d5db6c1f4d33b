/*
 * Switches whole lists of labels on and off through their parent nodes.
 */
#include "ui/screens/guardians/guardian_drop_down.h"

#include "engine/ui/label.h"

namespace halcyra::GuardianDropDown {

void ShowEach(const std::vector<Ref<Label>>& items, bool isShown) {
    for (const Ref<Label>& item : items) {
        if (const Ref<Node> holder = item->GetNode().Parent()) holder->SetActive(isShown);
    }
}

// The first item's parent speaks for the whole list: if it is active all are hidden, otherwise all
// are shown. An empty list does nothing.
void Flip(const std::vector<Ref<Label>>& items) {
    const Ref<Node> first = items.empty() ? nullptr : items.front()->GetNode().Parent();
    ShowEach(items, !(first && first->ActiveSelf()));
}

void CopyTitle(const Ref<Label>& title, const std::vector<Ref<Label>>& items, int number) {
    if (number >= 0 && number < static_cast<int>(items.size())) title->SetText(items[number]->Text());
}

}  // namespace halcyra::GuardianDropDown
