// Warns of the players who attack or kill the local player with a banner on the HUD and a line in chat, and notes in
// chat the players whom the local player attacks. Attacks by the same player are told at most once within the game
// data's warning time; a kill is always told.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Label;
class ObjectData;
class Sprite;
class Tween;

class UIPkWarning : public Component {
public:
    static inline Ref<UIPkWarning> instance;

    static void Describe(Type<UIPkWarning>& type);

    // `killed` false: the player hit the local player; true: it killed it.
    void AddEnemyPlayer(int oid, bool killed);
    // The local player, or something that it owns, hit another player.
    void AddAttackPlayerList(int oid);
    // Stops the banner and hides it; the queues and the times stay.
    void clearRoutine();

    bool IsShowingBanner() const;
    const std::string& BannerText() const;

private:
    struct PkWarningData {
        int OID = 0;
        double lastTime = 0;
    };

    void OnCreate() override;

    // Whether a notice for that player is due, and if so marks it as given now.
    static bool TakeNotice(std::map<int, PkWarningData>& list, int oid);
    void SetWarning();
    void SetKilled();
    void ShowBanner(const ObjectData& attacker, bool killed);
    void HideBanner();
    Routine warningRoutine();
    Routine killedPlayer();
    Routine attackwarningRoutine();

    Ref<Node> warningobjRoot;
    Ref<Sprite> classicon;
    Ref<Label> warningLabel;
    Ref<Sprite> killBgSpr;
    Ref<Sprite> killTextSpr;
    std::vector<Ref<Tween>> tweeners;

    std::map<int, PkWarningData> enemyList;
    std::deque<int> warningList;
    std::map<int, PkWarningData> attackerList;
    std::deque<int> attackwarningList;
    RoutineHandle currRoutine;
    RoutineHandle curAttackRoutine;
};

}  // namespace halcyra
