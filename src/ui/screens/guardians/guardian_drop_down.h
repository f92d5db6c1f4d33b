// The drop-down lists of the guardian lists: items whose labels sit on the buttons that are shown and hidden.
#pragma once

#include <vector>

#include "base/checked.h"

namespace halcyra {

class Label;

namespace GuardianDropDown {

// Each item is the parent of its label.
void ShowEach(const std::vector<Ref<Label>>& items, bool isShown);
// Opens a drop-down that is closed, and closes one that is open.
void Flip(const std::vector<Ref<Label>>& items);
// The title takes the text of item `number`; a number without an item leaves it.
void CopyTitle(const Ref<Label>& title, const std::vector<Ref<Label>>& items, int number);

}  // namespace GuardianDropDown
}  // namespace halcyra
