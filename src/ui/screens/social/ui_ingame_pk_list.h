// The HUD's radar button, which lists for a minute the players nearby that may be fought (not of the player's party
// or guild), nearest first, and makes a tapped one the target; the back key takes the list away sooner. The button then
// rests for a few seconds.
#pragma once

#include <string>
#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class Label;
class PlayerData;
class Widget;

class UIIngamePkList : public Component {
public:
    static inline Ref<UIIngamePkList> instance;

    static void Describe(Type<UIIngamePkList>& type);

    void activePklist();
    // `name` is the tapped label's name: the player id it shows.
    void clickpklistitem(const std::string& name);
    void RemovePlayer(int pid);

    const std::vector<Shared<PlayerData>>& NearPlayers() const { return nearPlayerList; }

private:
    void OnCreate() override;
    void Update() override;

    // Shown, the list is on the window manager's popup list, so that the back key takes it away first.
    void ShowList(bool shown);
    void ShowName(const Ref<Label>& label, const PlayerData& player) const;
    Ref<Label> FindLabel(int pid) const;
    // The backing takes the height of the lines shown, and goes with the last of them; the lines left close up when
    // one goes.
    void FitBacking();

    std::vector<Ref<Label>> arrPkLabel;
    Ref<Grid> grid;
    Ref<Widget> listBack;
    Ref<Node> pkRadarBtn;
    float maxTime = 60;
    float coolTime = 5;
    float curTime = 0;
    float curCoolTime = 0;
    std::vector<Shared<PlayerData>> nearPlayerList;
};

}  // namespace halcyra
