// The fixture for tests of screens without a server: the sample content, a local player and the window manager.
#pragma once

#include "app/resources/resource_manager.h"
#include "support/core/player.h"
#include "support/world_test.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {

class ScreenTest : public WorldTest, public Player {
protected:
    using WorldTest::kFrameSeconds;

    ScreenTest() {
        UseSampleContent();
        player = AddLocalPlayer();
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        ScreenTest::Step();
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    Shared<PlayerData> player;
    Ref<UIGameMenu> menu;
};

}  // namespace halcyra::test
