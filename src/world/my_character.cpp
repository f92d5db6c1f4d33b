/*
 * Answers each question from the current local player or object record, looked up anew on each
 * call. Nothing is cached, so a change of character shows at once.
 */
#include "world/my_character.h"

#include "world/object_manager.h"

namespace halcyra::MyCharacter {

bool Exists() {
    return LocalPlayer() != nullptr;
}

int Level() {
    const CharacterStatus* status = Status();
    return status ? status->level : 0;
}

RZ_Network::PC_CLASS Class() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? static_cast<RZ_Network::PC_CLASS>(player->charType.byClass) : RZ_Network::PC_END;
}

const CharacterStatus* Status() {
    const Shared<ObjectData> object = LocalObject();
    // Points into the object's record and does not keep it alive, so use it at once and do not
    // store it.
    return object ? &object->status : nullptr;
}

uint64_t Money(ITEM_MONEY_TYPE currency) {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->GetMyMoney(currency) : 0;
}

const ItemList& Currencies() {
    // Static, because the returned reference must outlive the call.
    static const ItemList none;
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->MoneyList : none;
}

}  // namespace halcyra::MyCharacter
