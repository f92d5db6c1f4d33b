// The HUD's mark of a raid matching that runs: waiting marks, and how many of the party the match has found. It is
// shown only while the player waits in the queue; hiding it leaves the queue, unless it is hidden silently.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Label;
class Tween;

class UIRaidSearchingBtn : public Component {
public:
    static inline Ref<UIRaidSearchingBtn> instance;

    static void Describe(Type<UIRaidSearchingBtn>& type);

    void StartSearching(int raidIndex);
    // Hides the button, which tells the server that the player leaves the queue.
    void Close();
    // Hides it and tells nobody.
    void CloseNonSend();
    // The cancel button: the HUD leaves the queue.
    void ClickCancel();

    int currMemberCount() const { return currMemberCount_; }
    void SetCurrMemberCount(int count);

    bool isSearching = false;
    int raid_index = 0;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    Routine SearchRoutine();

    std::vector<Ref<Label>> waitLabels;
    Ref<Tween> tweenScale;
    Ref<Label> countLabel;
    RoutineHandle currRoutine;
    bool isSearch = false;
    bool isNonSend = false;
    int maxCount = 0;
    int currMemberCount_ = 0;
};

}  // namespace halcyra
