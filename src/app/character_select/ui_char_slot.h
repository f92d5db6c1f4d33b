// One slot of the character list: a character, room for a new one, or a locked place.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Label;
class PlayerData;
class Sprite;

class UI_CharSlot : public Component {
public:
    static void Describe(Type<UI_CharSlot>& type);

    // 0 for an empty slot.
    int playerUID() const { return playerUID_; }
    void SetPlayerUID(int pid);
    void ResetSlot();

    int slotNum = -1;
    Ref<Button> normal;
    Ref<Button> empty;

private:
    void ShowCharacter(const PlayerData& player);
    void ShowGuild(const PlayerData& player);

    int playerUID_ = 0;
    Ref<Label> charName;
    Ref<Label> charLevel;
    Ref<Label> charPower;
    Ref<Label> charClass;
    Ref<Label> guildLabel;
    Ref<Sprite> charIcon;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Node> disabled;
    Ref<Node> highLight;
};

}  // namespace halcyra
