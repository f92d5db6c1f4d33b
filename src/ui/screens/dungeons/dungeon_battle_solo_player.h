// One opponent row of the solo arena window; its button starts the duel, free or for red diamonds.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Label;
class PlayerData;
class Sprite;

class DungeonBattleSolo_Player : public Component {
public:
    static void Describe(Type<DungeonBattleSolo_Player>& type);

    const Shared<PlayerData>& player() const { return player_; }
    // Fills the row.
    void SetPlayer(const Shared<PlayerData>& player);
    void SetPlayerRank(int rank);

    void OnClickBattle();
    // The answer of the paid-entry box.
    void SendPvpPay();

    Ref<Label> levelLabel, powerLabel, nameLabel, rankLabel, payLabel;
    Ref<Node> paySpriteObj;
    Ref<Sprite> backSpr, gradeSpr, classSpr;
    Ref<Button> enterBtn;

private:
    void StartDuel(bool isPaid);

    Shared<PlayerData> player_;
};

}  // namespace halcyra
