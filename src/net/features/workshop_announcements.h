// What the answers to the workshop's upgrades tell the screens once the records hold the change.
//
// The answers under item_answers/upgrades.cpp store what they must in the item records first and then call one of
// these; the bodies live with the screens (ui/announcements/workshop_announcements.cpp). Each hands its result to the
// open result direction when that is of the answer's own kind, and otherwise straight to the tab that asked, so each
// is harmless with the workshop closed.
#pragma once

#include <cstdint>
#include <optional>

#include "data/records/item_data.h"

namespace halcyra::WorkshopAnnouncements {

// An enchant of one of the local player's items came back; the record holds `after` already.
void Enchanted(uint8_t before, uint8_t after);
// A level-up came back; an owned record holds the level and experience already.
void LevelledUp(int64_t itemUID, uint8_t level, int exp);
void Promoted(int64_t itemUID, int nextItemIndex);
void OptionsRolled();
// `result` is 1 for a success; the older answer carries none and always succeeds.
void Composed(int64_t itemUID, std::optional<int> result);
void Transcended(int64_t itemUID, int level, int before);
// For an owned weapon, whose record holds the new skill level already.
void SkillLevelled(int64_t itemUID, int level, int before, int bonus);
void GuardianCardsDecomposed();
// The shards and the essences that a decomposition gave.
void Decomposed(int shards, int essences);
void BindingReleased(const Shared<ItemData>& item);
void Inherited(int64_t itemUID);
// The server refused a request with a warning of that system string; a workshop request that awaits its answer is
// given up, so that the workshop takes input again.
void Refused(int text);

}  // namespace halcyra::WorkshopAnnouncements
