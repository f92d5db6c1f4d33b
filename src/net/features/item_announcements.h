// What the item family's answers tell the screens and the HUD once the records hold the change.
//
// The answers under item_answers/ change the records first and then call one of these; the bodies live with the
// screens (ui/announcements/item_announcements.cpp) and call the open ones in a fixed order. A closed screen is
// skipped, so each is harmless at any time.
#pragma once

#include <cstdint>

#include "data/records/item_data.h"

namespace halcyra::ItemAnnouncements {

// The local player's money changed: the dungeon, dungeon-window and friend screens, then "OnRecvMoney".
void OnRecvMoney();

// An item or money arrived in the local player's bag or wardrobe, or was moved there. The records, the worn list and
// the potions are already up to date.
void Arrived(const ItemData& item);
// Then, unless it was only moved: the new-item marks of its tab, or of the wardrobe.
void MarkedNew(const ItemData& item);
// Last of an arrival or a count change: the rune screen counts what it needs again.
void RunesMayChange();

// An item left the local player. `item` is what was held (an empty record when nothing was), `tab` the tab it was
// listed in.
void Removed(const ItemData& item, INVEN_TAB_TYPE tab, int64_t itemUID);

// The bag's size changed.
void BagResized();

// A stack's count changed; told before the record is marked new or drunk, so the bag redraws it as it now stands.
void StackCountChanged(const Shared<ItemData>& item);
// Then, for a stack that grew: the new-item marks of its tab.
void StackGained(const ItemData& item);
// Or for one that shrank, before a potion heals: the pad's slots of its kind.
void StackUsed(const ItemData& item);
// The server rewrote a whole record.
void Rewritten(const ItemData& item);
void LockChanged(int64_t itemUID);
// A held item became bound.
void BindChanged(const Shared<ItemData>& item);

// The local player's signature skill now comes from this weapon.
void SignatureWeaponChanged(int64_t weaponUID);

// The contents of random boxes. They go to the box result window when one is open or can be opened, and are
// collected in the HUD's receive popup otherwise.
void BoxOpened(const ItemList& items, bool isFromStore);

}  // namespace halcyra::ItemAnnouncements
