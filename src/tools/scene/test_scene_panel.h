// The test scene's controls for those who prefer buttons to keys, and a line that tells what the scene is doing.
#pragma once

#include "base/xml.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;

class TestScenePanel : public Component {
public:
    static void Describe(Type<TestScenePanel>& type);
    // A bar at the bottom of the screen: the state line over a row of buttons, and the data folder's line over
    // its own.
    static XmlElement Template();

    Ref<Label> stateLabel;
    // The outcome of the last operation on the data folder.
    Ref<Label> dataLabel;

    void OnClickAttack();
    void OnClickSkill(int skill);
    void OnClickPlay();
    void OnClickStop();
    void OnClickLoop();
    void OnClickDummy();
    // The respawn editor's operations and the table converter, over the scene's data folder.
    void OnClickData(const std::string& operation);

protected:
    void Update() override;
};

}  // namespace halcyra
