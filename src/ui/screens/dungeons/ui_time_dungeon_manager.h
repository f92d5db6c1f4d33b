// The time dungeons: each is entered while the character carries its admission, and otherwise started, free while
// its counter has starts left and then for one of its tickets.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Label;

class UITimeDungeonManager : public Component {
public:
    static inline Ref<UITimeDungeonManager> instance;
    static constexpr int kDungeonCount = 4;
    static constexpr float kDescSeconds = 5;

    static void Describe(Type<UITimeDungeonManager>& type);

    // A dungeon button, by its number as text.
    void ClickList(const std::string& name);
    void OnClickDungeon(int eType);
    void ClickHelp(const std::string& name);

    std::vector<Ref<Label>> timeLabelArray;
    std::vector<Ref<Label>> freeEnterLabelArray;
    std::vector<Ref<Label>> countLabelArray;
    std::vector<Ref<Node>> dungeonDescArray;
    std::vector<Ref<Node>> dungeonConditionArray;

private:
    struct State {
        bool hasAdmission = false;
        bool isFreeUsedUp = false;
        int tickets = 0;
    };
    static State StateOf(int eType);

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;
    Routine RunViewDesc(int index);
};

}  // namespace halcyra
