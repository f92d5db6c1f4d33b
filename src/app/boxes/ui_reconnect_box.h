// Opens when the connection is lost: it stops play, and offers to reconnect or to leave.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class UIReconnectBox : public Component {
public:
    static inline Ref<UIReconnectBox> instance;
    static void Describe(Type<UIReconnectBox>& type);

    // Play goes on.
    void Close() { SetActive(false); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnHide() override { GetNode().Destroy(); }

    void ClickReconnect() { RestartRoutine("CoWait", CoWait()); }
    void ClickExit();

    Routine CoWait();
    void ShowWaiting(bool isWaiting);
    void LightMarks(size_t count);

    Ref<Node> BoxWindow;
    Ref<Node> WaitWindow;
    std::vector<Ref<Node>> waitObj;
    // Seconds until the buttons come back.
    int checkWaitMaxTime = 0;
};

}  // namespace halcyra
