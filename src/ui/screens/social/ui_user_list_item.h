// A row of a player list in the chat window; a tap makes the listed player the whisper target.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class PlayerData;

class UIUserListItem : public Component {
public:
    static void Describe(Type<UIUserListItem>& type);

    void SetData(const PlayerData& player);
    // Nothing while the chat window is closed.
    void CickItem();

    std::string Name;
    int PID = 0;
    Ref<Label> NameLabel;
    // A selection mark that the row leaves to its list.
    Ref<Node> checkspr;
};

}  // namespace halcyra
