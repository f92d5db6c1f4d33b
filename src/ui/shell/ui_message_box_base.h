// What the message boxes share: a text, a place on the popup stack, and an end as soon as they are hidden.
#pragma once

#include <string>

#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_type.h"

namespace halcyra {

class Label;

class UIMessageBoxBase : public TouchEffects<> {
public:
    static void Describe(Type<UIMessageBoxBase>& type);

    // Without any message.
    void ClickClose();

    Ref<Label> label_Text;

protected:
    // Under `root`, or else under the menu root. Empty when there is neither.
    template <class Box>
    static Ref<Box> Create(UI_TYPE type, const std::string& text, Ref<Node> root = {}) {
        const Ref<Box> box = CreateBase(type, text, root).template As<Box>();
        if (box) Box::goUIPopWnd = box->GetNode();
        return box;
    }

    void OnHide() override;

private:
    static Ref<UIMessageBoxBase> CreateBase(UI_TYPE type, const std::string& text, Ref<Node> root);
};

// A box that asks, and sends its answer as a named message. Each window has its own receiver and message. A box asked
// for a receiver closes, without a message, once that receiver is gone (the screen that asked has been closed): its
// answer would reach nobody.
class UIQuestionBox : public UIMessageBoxBase {
public:
    static void Describe(Type<UIQuestionBox>& type);

    virtual void AnswerYes();
    virtual void AnswerNo();

protected:
    void OnStart() override;
    // After the frame's updates, which may have closed the receiver.
    void LateUpdate() override;

    void Ask(const std::string& functionName, Ref<Node> receiver);
    void Answer(const std::string& functionName);
    // An empty title hides the title's band.
    void SetTitle(const std::string& title);
    void SetCaptions(std::string_view yes, std::string_view no);

private:
    Ref<Node> _Receiver;
    bool isAskedForAReceiver_ = false;
    std::string strFunctionName;
};

}  // namespace halcyra
