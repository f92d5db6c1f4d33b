// The page that covers the screen while a map loads, with a picture and the load's progress.
#pragma once

#include <string>
#include <vector>

#include "data/mono_singleton.h"

namespace halcyra {

class Label;
class Sprite;

class UILoadingPage : public MonoSingleton<UILoadingPage> {
public:
    static void Describe(Type<UILoadingPage>& type);

    // Picks a new picture unless the page is up already.
    void Show();
    void Hide();

    // Asks for the page; it also shows by itself while the game flow has a scene load under way.
    bool isShow = false;
    // Active while the page is up.
    Ref<Node> root;

private:
    void OnStart() override;
    void Update() override;
    void ShowProgress(float progress, std::string_view text);

    // The atlas at position i has the sprite "loading" + (i + 1).
    std::vector<std::string> arrAtlas;
    Ref<Sprite> Loading_Gauge;
    Ref<Label> label_rate;
    Ref<Sprite> LoadingImg;
    Ref<Node> Loading_Icon;
    Ref<Node> ScreenBack;
};

}  // namespace halcyra
