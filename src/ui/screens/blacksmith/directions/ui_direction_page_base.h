// The base of the full-screen shows that play between an upgrade's request and the display of its result.
//
// At most one page lives at a time. The request side opens it (`UIGameMenu::OpenUIDirection`), which leaves it
// prepared and hidden; the answer writes the result into it and plays it; its timeline calls `PlayDirectionSound`
// and, at its end, `OpenResult`, which hands the result to the screen that asked. The hidden page then waits for the
// next run of its kind.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class SoundSource;
class Timeline;

class UIDirectionPageBase : public Component {
public:
    static inline Ref<UIDirectionPageBase> instance;

    static void Describe(Type<UIDirectionPageBase>& type);

    // Rewinds the page and hides it until its answer plays it.
    virtual void InitDirction();
    // The end of the show: after the timeline, or at once when skipped.
    virtual void OpenResult();
    virtual void PlayDirection();
    virtual void PlayDirectionSound() {}
    // The skip button: the result opens on the next frame.
    void clickSkilp() { isSkip = true; }
    // At once, so that a page of another kind can take its place in the same frame.
    void Close();

    // Null when it is no page of that class.
    template <class Page>
    static Ref<Page> Of() {
        return instance ? instance.As<Page>() : nullptr;
    }

    Ref<Node> centerObj;
    Ref<Node> Back;
    Ref<Timeline> timelineDirector;
    bool isSkip = false;
    // Kept from one run to the next; only the answers that carry one set it.
    int isSuccess = 1;
    Ref<SoundSource> audioSound;

protected:
    void OnCreate() override { instance = this; }
    void Update() override;
};

}  // namespace halcyra
