// The HUD's strip of notices, which shows one at a time, and the banner that announces the phases of a siege.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Castle_ObjectData;
class Label;
class Sprite;

// Each message is copied into the chat when it is shown.
class UIIngameMsg : public Component {
public:
    static inline Ref<UIIngameMsg> instance;

    static void Describe(Type<UIIngameMsg>& type);

    // A system line goes before the others, and takes the place of one that is showing.
    void AddSystemMsg(const std::string& msg, bool isSystemMsg);
    // Announces a boss by its portrait.
    void AddSystemMsg(int npc_index);

    void openCastleMsg(int msgNum);
    void addCastleMsg(const Castle_ObjectData& castle_objData);

    // Whether a message is on the strip; the queue waits behind it.
    bool IsShowing() const { return currMsg.has_value(); }

private:
    struct IngameMsgData {
        std::string msg;
        bool isSystemMsg = false;
        std::string boss_portrait;
    };

    void OnCreate() override;
    void OnShow() override;
    void Update() override;

    void Show(std::optional<IngameMsgData> message);
    // A text notice shows on the strip, but not under the open menu.
    void ShowStrip();
    std::optional<IngameMsgData> GetMsg();
    Routine CoAddRandomMsg();

    Ref<Node> strip_;
    Ref<Label> textLabel;
    Ref<Sprite> bossSpr;
    Ref<Sprite> castleMsgSpr;
    float maxTime = 10;
    float castleMsgLifeTime = 2;

    std::vector<int> randomMsgList;  // the system strings that are tips
    std::deque<IngameMsgData> ingameMsgList;
    std::optional<IngameMsgData> currMsg;
    float currTime = 0;
    float castleMsgCurTime = 0;
};

}  // namespace halcyra
