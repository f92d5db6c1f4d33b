/*
 * Counts characters up in real time and hands the whole part to the label as its visible length.
 * An empty `typed_` means that nothing is being typed, and `hasRun_` keeps the first start from
 * repeating an earlier Restart.
 */
#include "engine/ui/typewriter.h"

#include "engine/ui/label.h"

namespace halcyra {

HALCYRA_COMPONENT(Typewriter);

void Typewriter::Describe(Type<Typewriter>& type) {
    type.Field("charactersPerSecond", &Typewriter::charactersPerSecond);
    type.Field("onFinished", &Typewriter::onFinished);
}

void Typewriter::Restart() {
    SetEnabled(true);
    hasRun_ = true;
    typed_ = 0;
    GetNode().Get<Label>()->SetVisibleCharacters(0);
}

void Typewriter::Finish() {
    if (!IsTyping()) return;
    // Emptied before the action runs, so the action may call Restart.
    typed_.reset();
    GetNode().Get<Label>()->SetVisibleCharacters(-1);
    onFinished.Fire(GetNode());
}

void Typewriter::OnStart() {
    if (!hasRun_) Restart();
}

void Typewriter::Update() {
    if (!IsTyping()) return;
    const Ref<Label> label = GetNode().Get<Label>();
    *typed_ += charactersPerSecond * Time::RealDelta();
    label->SetVisibleCharacters(Truncate(*typed_));
    if (Truncate(*typed_) >= label->CharacterCount()) Finish();
}

}  // namespace halcyra
