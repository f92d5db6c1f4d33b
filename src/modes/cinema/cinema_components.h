// Small components that cut scenes put beside their timeline: actors that become monsters when the scene ends, a
// camera shake, a skip, a replay after a pause, and a video surface.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace halcyra {

class CameraNoise;
class Timeline;
struct VideoClip;

// Turns the cut scene's actors into fighting monsters once the cut scene has played, and then retires.
class CinemaMonster : public Component {
public:
    struct MonsterInfo {
        static void Describe(Type<MonsterInfo>& type);

        Ref<Node> obj;
        int index = 0;  // the monster's char id
    };

    static void Describe(Type<CinemaMonster>& type);

    std::vector<MonsterInfo> Monsters;
    bool created() const { return _create; }

private:
    void OnStart() override;
    void Update() override;

    void MakeMonster(const MonsterInfo& info);

    Ref<Timeline> _cinema;
    bool _create = false;
    bool check = false;
};

class CinemaShake : public Component {
public:
    static void Describe(Type<CinemaShake>& type);

    // Called by the cut scene's events.
    void RunShake();
    Routine RunningShake();

    std::vector<Ref<CameraNoise>> arrVCam;
    float shakeTime = 1;
    float AmplitudeGain = 1;
    float FrequencyGain = 1;
};

class CinemaSkip : public Component {
public:
    static void Describe(Type<CinemaSkip>& type);

    void RunSkip();

private:
    void OnStart() override;

    Ref<Timeline> _director;
};

// Replays its cut scene once it has been idle for longer than `delayTime`.
class DirectorController : public Component {
public:
    static void Describe(Type<DirectorController>& type);

    float delayTime = 0;

private:
    void OnStart() override;
    void Update() override;

    Ref<Timeline> _cinama;
    float _time = 0;
};

// Plays a video on its node's renderer, with its sound.
class PlayMovie : public Component {
public:
    static void Describe(Type<PlayMovie>& type);

    std::shared_ptr<VideoClip> videoClip;
    bool IsLoop = false;
    Action finishEvent;

private:
    void OnStart() override;
};

}  // namespace halcyra
