// The talk scenes over the game, with a portrait on either side and typed lines, and the small help box.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Label;
class Picture;
class PositionTween;
class SoundSource;
class Sprite;
class Typewriter;

class GameTalkUI : public Component {
public:
    struct cinemaData {
        std::string npcName;
        std::string npcIcon;
        std::string text;
        int sound = 0;
        bool isRight = false;
    };

    // Lives from its first use to the end of the run.
    static inline Ref<GameTalkUI> instance;
    static GameTalkUI& Get();

    static void Describe(Type<GameTalkUI>& type);

    // The end of a scene is told as "OnRecvCompleteTalk" with the talk's index.
    void GameTalkStart(int talkIndex);
    void helperStart(int talkIndex);
    bool IsRunningTalk() const { return static_cast<bool>(runTalk); }
    bool IsRunningHelp() const { return static_cast<bool>(runHelp); }

    void OnClickTalkSkip() { skipTalk = true; }
    void OnClickTalkFisnish() { finishTalk = true; }

    // Puts a speaker's portrait on another screen's sprite: the first of `arrAtlas` that holds it becomes the
    // sprite's atlas, at the picture's own size. An empty name clears the sprite; a name that no atlas holds leaves
    // it as it was.
    static void ShowPortrait(Sprite& sprite, const std::string& portrait);

    // The lines of a talk: its rows from that index on, up to the first gap and within its hundred.
    static std::vector<cinemaData> CollectLines(int talkIndex, bool isTalk);

    Ref<Node> cinemaRoot;
    // The portraits of speakers, searched in order.
    std::vector<std::string> arrAtlas;

private:
    struct Side {
        Ref<Node> root;
        Ref<Sprite> picture;
        Ref<Label> name;
        Ref<Label> text;
        Ref<PositionTween> slide;
    };

    void OnCreate() override;
    void Update() override;

    Routine TalkRoutine(std::vector<cinemaData> lines);
    Routine HelpRoutine(std::vector<cinemaData> lines);
    void ShowLine(const cinemaData& line, const std::string& actor);
    void EndTalk();
    void StopVoice();
    std::string AtlasOf(const std::string& sprite) const;

    Ref<Node> uiRoot;
    Ref<Node> cinemaLeft;
    Ref<Node> cinemaRight;
    Ref<Sprite> cinemaPicLeft;
    Ref<Sprite> cinemaPicRight;
    Ref<Label> cinemaNameLeft;
    Ref<Label> cinemaNameRight;
    Ref<Label> cinemaLeftText;
    Ref<Label> cinemaRightText;
    Ref<PositionTween> leftAni;
    Ref<PositionTween> rightAni;
    Ref<Node> helperRoot;
    Ref<Label> helperText;
    Ref<Picture> helperMesh;

    bool skipTalk = true;
    bool finishTalk = false;
    bool wasSpaceHeld_ = false;
    RoutineHandle runTalk;
    RoutineHandle runHelp;
    int _talkIndex = -1;
    Ref<SoundSource> voice_;
    std::string sceneName_;
};

}  // namespace halcyra
