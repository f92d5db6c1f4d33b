// The party leader's call to come to them: follow or refuse. A box that goes away unanswered refuses.
#pragma once

#include <string>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

class UIPartyRecallMsgBox : public TouchEffects<> {
public:
    static inline Ref<UIPartyRecallMsgBox> instance;
    static void Describe(Type<UIPartyRecallMsgBox>& type);

    const std::string& LeaderName() const { return leaderName_; }
    // Also writes the question with the name.
    void SetLeaderName(const std::string& name);

    // "1" follows, "0" refuses.
    void OnClickBtn(const std::string& answer);
    // The local player left the party.
    void Close();

    Ref<Label> msgLabel;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;

    void Answer(bool follows);

    std::string leaderName_;
    bool isAnswered_ = false;
};

}  // namespace halcyra
