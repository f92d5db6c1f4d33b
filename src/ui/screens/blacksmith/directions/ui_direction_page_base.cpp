/*
 * Holds the run that the result pages share: prepare, play, skip and end. A press on skip only
 * sets a flag; `Update` then stops the timeline and calls the virtual `OpenResult`, so a skipped
 * show ends through the same method as a finished one.
 */
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

#include "engine/audio/sound_source.h"
#include "engine/timeline/timeline.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDirectionPageBase);

void UIDirectionPageBase::Describe(Type<UIDirectionPageBase>& type) {
    type.Field("centerObj", &UIDirectionPageBase::centerObj).Optional();
    type.Field("Back", &UIDirectionPageBase::Back).Optional();
    type.Field("timelineDirector", &UIDirectionPageBase::timelineDirector);
    type.Method("PlayDirectionSound", &UIDirectionPageBase::PlayDirectionSound);
    type.Method("OpenResult", &UIDirectionPageBase::OpenResult);
    type.Method("clickSkilp", &UIDirectionPageBase::clickSkilp);
}

void UIDirectionPageBase::InitDirction() {
    if (timelineDirector) timelineDirector->SetTime(0);
    if (centerObj) centerObj->SetActive(false);
    if (Back) Back->SetActive(false);
    GetNode().SetActive(false);
    // A flag left from the last run would end the next show on its first frame.
    isSkip = false;
}

void UIDirectionPageBase::OpenResult() {
    // After a full run the sound may ring out; only a skip cuts it.
    if (isSkip && audioSound) audioSound->Stop();
    GetNode().SetActive(false);
}

void UIDirectionPageBase::PlayDirection() {
    GetNode().SetActive(true);
    // Without a timeline the page stays up until it is skipped.
    if (!timelineDirector) return;
    timelineDirector->SetTime(0);
    timelineDirector->Play();
}

void UIDirectionPageBase::Close() {
    GetNode().DestroyNow();
}

// Every result hides the page, so a skip is handled once.
void UIDirectionPageBase::Update() {
    if (!isSkip || !Shown()) return;
    // Stopped first, so that the timeline does not reach its own call of `OpenResult` as well.
    if (timelineDirector) timelineDirector->Stop();
    OpenResult();
}

}  // namespace halcyra
