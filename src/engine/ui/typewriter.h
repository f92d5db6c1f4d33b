// Lets the text of its node's label appear one character after another.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace halcyra {

class Typewriter : public Component {
public:
    static void Describe(Type<Typewriter>& type);

    // Enables it and types the label's present text from the start.
    void Restart();
    // Shows the whole text at once.
    void Finish();
    bool IsTyping() const { return typed_.has_value(); }

    float charactersPerSecond = 30;
    Action onFinished;

protected:
    void OnStart() override;
    void Update() override;

private:
    std::optional<float> typed_;
    bool hasRun_ = false;
};

}  // namespace halcyra
