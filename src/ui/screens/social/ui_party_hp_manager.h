// The party health panel of the HUD: a larger row for each other member, with health and mana in numbers, the
// player-killing grade and up to eleven buffs and six debuffs. Its rows are reassigned each time it is shown. It stands
// in the place of the quest list and the party's bars, which hide while it is open, and its frame is as tall as its
// head and the rows in use.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "ui/screens/social/ui_member_bar.h"

namespace halcyra {

class Grid;
class PartyMember;

class UIPartyHPItem : public UIMemberBar {
public:
    static void Describe(Type<UIPartyHPItem>& type);

    void SetUIInfo(const Shared<PartyMember>& member);
    void ClickItem();

    Shared<PartyMember> curMember;

private:
    void Update() override;
};

class UIPartyHPManager : public Component {
public:
    static inline Ref<UIPartyHPManager> instance;
    static void Describe(Type<UIPartyHPManager>& type);

    static constexpr size_t MAX_COUNT = 4;

    void OnRecvPartyInfo();
    void UpdateHPMembers();
    // Copies a member's live values into the party list; a member not in it changes nothing.
    void UpdatePartyHP(const PartyMember& member);
    void ClearUI();
    void OnPartyWindow();
    void OnClose();

    std::vector<Ref<UIPartyHPItem>> hpitemList;
    Ref<Grid> m_GridHP;
    Ref<Node> HideObj;
    Ref<Node> DragPanel;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    // Fits the frame, from its top, to its head and the first `used` rows.
    void FitFrame(size_t used);
    // The quest list and the party's bars beneath the panel.
    void ShowCovered(bool shown);

    // Measured on the template: the frame's height round the rows' room, and with its head alone.
    float aroundRows_ = 0;
    float headOnly_ = 0;
};

}  // namespace halcyra
