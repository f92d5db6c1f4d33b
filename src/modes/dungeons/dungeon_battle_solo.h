// The solo arena: a 60-second duel against a client-driven copy of another player, with an intro cut scene in which
// both fighters appear, and one result report.
#pragma once

#include <vector>

#include "modes/dungeons/dungeon_base.h"

namespace halcyra {

class PlayerData;
class Sprite;
class Timeline;

class DungeonBattleSolo : public DungeonBase {
public:
    static constexpr float kDuelSeconds = 60;
    // The object id and char id of the opponent's copy.
    static constexpr int kOpponentID = -1;

    static void Describe(Type<DungeonBattleSolo>& type);

    void CheckGameEnd() override;
    void DungeonInitStart() override;
    void DungeonFinishEnd() override;
    void OnRecvPlayerDead() override;
    // Nothing in the arena starts it.
    virtual Routine RunningNextWaveDirection() { co_return; }

    // The opponent's whole record, from the server or at once for a ready-made opponent.
    void OnRecvPlayerInfo_PVP(Shared<PlayerData> p);
    void RecvLoadingDoneObjectData(int oID);

    Ref<Timeline> _cinematic;
    Ref<Node> titleObject;
    Ref<Sprite> playerSpr;
    Ref<Sprite> enemySpr;
    std::vector<int> buffIndexList;

    const Shared<PlayerData>& enemyPlayer() const { return _enemyPlayer; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

private:
    Routine RunningLoadingMonster();
    void BindIntro(const Ref<Node>& ownModel, const Ref<Node>& enemyModel);
    void ApplyArenaBuffs();
    // Ends a duel that cannot be fought, as a loss.
    void Abandon();
    void SendResult(bool clear);

    Shared<PlayerData> _enemyPlayerOrg;
    Shared<PlayerData> _enemyPlayer;
};

}  // namespace halcyra
