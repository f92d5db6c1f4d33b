// The question whether to join the party of a player who invited the local player: one box for each inviter, which
// refuses by itself after a minute.
#pragma once

#include <map>
#include <string>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

class UIMessageBox_Party : public TouchEffects<> {
public:
    static void Describe(Type<UIMessageBox_Party>& type);

    static constexpr float kAnswerSeconds = 60;

    // Opens a box for the inviter unless one is open; without a window manager the invitation is refused at once.
    static void Open(const std::string& name);

    void AnswerYes();
    void AnswerNo();
    void ClickClose();

    // The inviters whose boxes are open.
    static inline std::map<std::string, bool> dicInvite;
    static inline Ref<Node> goUIPopWnd;
    static inline std::string strTargetName;

    // The inviter that this box answers.
    std::string strName;
    Ref<Label> label_Text;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;
    void OnDestroy() override;

    Routine TimeCount(float seconds);
    void Refuse();

    RoutineHandle currRoutine;
    // Accepted or refused for good; a refusal of an accept during raid matching leaves the box open and unanswered.
    bool isAnswered_ = false;
};

}  // namespace halcyra
