// The branches of the item family's answer, and the steps that they share. Each reader stands after the sub-code.
#pragma once

#include "data/records/item_data.h"
#include "net/protocol/item_protocol.h"

namespace halcyra {
class PacketReader;
}

namespace halcyra::ItemAnswers {

// --- What the player owns (item_answers/stock.cpp) ---

void Load(PacketReader& packet);
void Insert(PacketReader& packet);
void Delete(PacketReader& packet);
void ResizeBag(PacketReader& packet);
void ChangeCount(PacketReader& packet, ITEM_PROTOCOL code);
void UpdateInfo(PacketReader& packet);
void Lock(PacketReader& packet);
void Bind(PacketReader& packet);

// --- What players wear (item_answers/equipment.cpp) ---

void PutOn(PacketReader& packet);
void PutOff(PacketReader& packet);
// Takes the signature skill from the weapon that the local player now wears.
void RefreshSignatureWeapon(PlayerData& player, const ItemData& weapon);

// --- Items from outside the bag (item_answers/deliveries.cpp) ---

void Drop(PacketReader& packet);
void RandomBoxResult(PacketReader& packet, bool isFromStore);

// --- The workshop's upgrades (item_answers/upgrades.cpp) ---

void Enchant(PacketReader& packet);
void LevelUp(PacketReader& packet);
void Promote(PacketReader& packet);
void RollOptions(PacketReader& packet, ITEM_PROTOCOL code);
void Compose(PacketReader& packet, ITEM_PROTOCOL code);
void Transcend(PacketReader& packet);
void LevelSignatureSkill(PacketReader& packet);
void DecomposeCards(PacketReader& packet);
void Decompose(PacketReader& packet);
void ReleaseBinding(PacketReader& packet);
void Inherit(PacketReader& packet);

// --- A trade with another player (item_answers/trade.cpp) ---

void Trade(PacketReader& packet, ITEM_PROTOCOL code);

}  // namespace halcyra::ItemAnswers
