// The plain loading overlay of a single game: one picture, chosen by the player's map.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

class UILoading : public Component {
public:
    static inline Ref<UILoading> instance;
    static void Describe(Type<UILoading>& type);

    void ShowPage(bool isShow);

private:
    void OnCreate() override;
    void OnStart() override;
    const std::string& PictureOf(int mapId) const;

    // Sprite names.
    std::string town;
    std::string fild;
    std::string fild2;
    Ref<Node> loadingPage_;
};

}  // namespace halcyra
