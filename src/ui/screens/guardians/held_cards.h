// The guardian cards of the bag as bag slots, with the bag's fill beside them; the book and the guardian store show
// them.
#pragma once

#include "data/records/item_data.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

class Grid;
class Label;
class UIInventoryItem;

// Takes the cards from the bag into `cards`, shows them in `slots` and writes the fill.
void ShowHeldCards(ItemList& cards, RowList<UIInventoryItem>& slots, Grid& grid, Label& fill);
// Every item of the bag against its room, not only the cards.
void ShowBagFill(Label& fill);

}  // namespace halcyra
