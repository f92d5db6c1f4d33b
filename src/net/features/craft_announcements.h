// What the craft answer tells the open craft screens.
//
// The answer (net/features/craft_answers.cpp) counts the craft and then calls one of these; the bodies live with the
// screens (ui/announcements/craft_announcements.cpp), and each is harmless with no craft screen open.
#pragma once

#include "data/tables/item_table.h"

namespace halcyra::CraftAnnouncements {

// An exchange of the event's materials was made: its page counts them again, with its effect.
void Exchanged();
// `count` of the product of a recipe were made; only a station that waits for its answer hears it.
void Crafted(int recipeIndex, const TXGameTable::XML_Item& product, int count);
// The server made nothing; `code` says why.
void Refused(int code);

}  // namespace halcyra::CraftAnnouncements
