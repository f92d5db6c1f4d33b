/*
 * Implements the tracks that a timeline drives through OnTimelineStep. The event track looks up a
 * clip's name in the EventTable on its own node and fires the event found there when playback
 * enters the clip. The environment and light tracks instead sum their clips by weight at the end
 * of the step and write the result straight into the scene. Nothing is remembered between steps,
 * and the previous scene values are not saved.
 */
#include "modes/cinema/timeline_tracks.h"

#include <algorithm>

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace halcyra {

HALCYRA_COMPONENT(EventTable);
HALCYRA_COMPONENT(EnvironmentPlayableTrack);
HALCYRA_COMPONENT(LightPlayableTrack);

void EventTable::Entry::Describe(Type<Entry>& type) {
    type.Field("m_Key", &Entry::m_Key);
    type.Field("m_Event", &Entry::m_Event);
}

void EventTable::Describe(Type<EventTable>& type) {
    type.Field("m_Entries", &EventTable::m_Entries);
}

Action* EventTable::GetEvent(std::string_view key, bool addIfNotFound) {
    const auto found = std::ranges::find(m_Entries, key, &Entry::m_Key);
    // The pointer leads into the vector's storage. Adding an entry can move that storage, so a
    // pointer from an earlier call must not be kept across an addition.
    if (found != m_Entries.end()) return &found->m_Event;
    if (!addIfNotFound) return nullptr;
    return &m_Entries.emplace_back(Entry{std::string(key), {}}).m_Event;
}

int EventTable::IndexOf(const Action* event) const {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        // Compares addresses, not contents: a copy of an event is not found, and null gives -1.
        if (&m_Entries[i].m_Event == event) return static_cast<int>(i);
    }
    return -1;
}

namespace TimelineExtension {

HALCYRA_COMPONENT(EventTrack);

SceneEventPlayable SceneEventPlayable::Create(const Action* event) {
    SceneEventPlayable playable;
    // Only the pointer is stored, so the playable must not outlive the table entry. A null event
    // is accepted and makes OnTrigger do nothing.
    playable.Initialize(event);
    return playable;
}

void SceneEventPlayable::OnTrigger(Node& sender) const {
    if (sceneEvent) sceneEvent->Fire(sender);
}

void EventClip::Describe(Type<EventClip>& type) {
    type.Base<TimelineSpan>();
    type.Field("eventName", &EventClip::eventName);
}

void EventTrack::Describe(Type<EventTrack>& type) {
    type.Field("clips", &EventTrack::clips);
}

void EventTrack::OnBuilt() {
    for (EventClip& clip : clips) {
        // An infinite end marks a clip without one. Such a clip starting at 3 ends at 5.
        if (clip.end == INFINITY) clip.end = clip.start + EventClip::kNaturalDuration;
    }
}

SceneEventPlayable EventTrack::CreatePlayable(const EventClip& clip) const {
    const Ref<EventTable> table = Get<EventTable>();
    if (clip.eventName.empty() || !table) return {};
    // Passing false leaves the table unchanged when the name is unknown, and the playable comes
    // back empty.
    return SceneEventPlayable::Create(table->GetEvent(clip.eventName, false));
}

void EventTrack::OnTimelineStep(const TimelineStep& step) {
    // A call may change the clips or the table, so each playable is made when its clip is entered.
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].EnteredBy(step)) CreatePlayable(clips[i]).OnTrigger(GetNode());
    }
}

}  // namespace TimelineExtension

void EnvironmentPlayableAsset::Describe(Type<EnvironmentPlayableAsset>& type) {
    type.Base<TimelineSpan>();
    type.Field("reflectionIntensity", &EnvironmentPlayableAsset::reflectionIntensity);
    type.Field("fogDensity", &EnvironmentPlayableAsset::fogDensity);
}

EnvironmentPlayableMixer EnvironmentPlayableMixer::Mix(const std::vector<EnvironmentPlayableAsset>& clips, float time) {
    EnvironmentPlayableMixer mix;
    for (const EnvironmentPlayableAsset& clip : clips) {
        // The sum is not divided by the total weight. Fog densities of 0.2 at weight 0.25 and 0.6
        // at weight 0.75 give 0.05 + 0.45 = 0.5.
        const float weight = clip.Weight(time);
        mix.reflectionIntensity += weight * clip.reflectionIntensity;
        mix.fogDensity += weight * clip.fogDensity;
    }
    return mix;
}

void EnvironmentPlayableTrack::Describe(Type<EnvironmentPlayableTrack>& type) {
    type.Field("environmentClips", &EnvironmentPlayableTrack::environmentClips);
}

void EnvironmentPlayableTrack::OnTimelineStep(const TimelineStep& step) {
    // Only the end of the step counts, so a long frame or a jump in time lands on the same values
    // as many short steps.
    const EnvironmentPlayableMixer mix = EnvironmentPlayableMixer::Mix(environmentClips, step.to);
    Environment::instance->reflectionIntensity = mix.reflectionIntensity;
    Environment::instance->fogDensity = mix.fogDensity;
}

void LightPlayableAsset::Describe(Type<LightPlayableAsset>& type) {
    type.Base<TimelineSpan>();
    type.Field("color", &LightPlayableAsset::color);
    type.Field("intensity", &LightPlayableAsset::intensity);
}

LightPlayableMixer LightPlayableMixer::Mix(const std::vector<LightPlayableAsset>& clips, float time) {
    LightPlayableMixer mix;
    for (const LightPlayableAsset& clip : clips) {
        const float weight = clip.Weight(time);
        // The channels are not clamped: two white clips at weight 0.6 each bring red to 1.2.
        mix.color.r += weight * clip.color.r;
        mix.color.g += weight * clip.color.g;
        mix.color.b += weight * clip.color.b;
        mix.color.a += weight * clip.color.a;
        mix.intensity += weight * clip.intensity;
    }
    return mix;
}

void LightPlayableTrack::Describe(Type<LightPlayableTrack>& type) {
    type.Field("target", &LightPlayableTrack::target).Optional();
    type.Field("lightClips", &LightPlayableTrack::lightClips);
}

void LightPlayableTrack::OnTimelineStep(const TimelineStep& step) {
    // The light is looked up on every step, so a changed target takes effect at once, and a
    // missing target or light leaves the scene untouched.
    const Ref<Light> light = target ? target->Get<Light>() : nullptr;
    if (!light) return;
    const LightPlayableMixer mix = LightPlayableMixer::Mix(lightClips, step.to);
    light->intensity = mix.intensity;
    light->color = mix.color;
}

}  // namespace halcyra
