// The character list: the chosen character stands between the page's panels with the whole of what it holds.
#include <gtest/gtest.h>

#include "base/format.h"
#include "data/tables/item_table.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "support/figure_points.h"
#include "support/game_test.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

using namespace TXGameTable;

constexpr int kLegendary = 5;

// The class's legendary weapon, the longest of its weapons, in the hand from the start.
std::function<void(sandbox::Character&)> HoldsTheLongestWeapon(Driver& game) {
    return [&game](sandbox::Character& character) {
        const auto row = FindRow(game.Servers().game.Table<XML_Item_Table>().item, [&](const XML_Item& item) {
            return item.main_type == "ic_Weapon" && item.userclass == character.pcClass && item.grade == kLegendary;
        });
        ASSERT_TRUE(row) << character.pcClass;
        for (sandbox::Item& item : character.items) {
            if (item.inventory == IT_WEAR && item.slot == SN_WEAPON) item.index = row->index;
        }
    };
}

// A panel's rectangle in pixels from the bottom left, as the camera's places are.
Rect InPixels(const Node& panel) {
    const Rect rect = panel.Get<Widget>()->WorldRect();
    return {Canvas::ToPixels(rect.min), Canvas::ToPixels(rect.max)};
}

// The page's stand, below the page that holds its camera.
Ref<Node> Stand(const Camera& camera) {
    for (Ref<Node> node = camera.GetNode().Parent(); node; node = node->Parent()) {
        if (const Ref<Node> stand = node->Find("Stand")) return stand;
    }
    throw Error("the character list has no stand");
}

using CharacterList = GameTest;

// The spear and the scythe swing out as their holders stand at rest: no pose of the idle puts any of the figure, its
// weapon included, under the information panel or the column of slots.
TEST_F(CharacterList, EveryClassStandsClearOfThePanelsWithItsWeapon) {
    ReachConnectPage(*this);
    for (int pcClass = 0; pcClass < PC_END; ++pcClass) {
        AddHero(*this,
                {.name = Format("용사{0}", pcClass), .pcClass = pcClass, .prepare = HoldsTheLongestWeapon(*this)});
    }
    Tap("ConnectButton");
    WaitFor("게임 시작");
    Wait(1);
    const Ref<Node> info = Find("Info");
    const std::vector<std::pair<std::string, Rect>> panels{
        {"the information panel", InPixels(*info)},
        {"the slots", InPixels(info->Parent()->GetInTree<ScrollView>()->GetNode())},
        {"the start button", InPixels(*Find("Start"))}};

    for (int pcClass = 0; pcClass < PC_END; ++pcClass) {
        SCOPED_TRACE(pcClass);
        const std::string name = Format("용사{0}", pcClass);
        if (ObjectManager::instance->GetPlayer(ObjectManager::instance->playerUID)->szName != name) Tap(name);
        Wait(1);
        const Camera& camera = *Camera::Main();
        const Ref<Node> stand = Stand(camera);
        ASSERT_TRUE(stand->Child(0));
        // Longer than a loop of the idle.
        for (int moment = 0; moment < 30; ++moment) {
            Wait(0.1);
            std::optional<std::pair<std::string, Vec2>> under;
            ForEachDrawnPoint(*stand->Child(0), [&](Vec3 world) {
                const Vec3 pixel = camera.WorldToScreen(world);
                for (const auto& [panel, rect] : panels) {
                    if (!under && pixel.z > 0 && rect.Contains(Vec2(pixel))) under.emplace(panel, Vec2(pixel));
                }
            });
            ASSERT_FALSE(under) << "at " << moment * 0.1 << " s a point lies under " << under->first << " at "
                                << under->second.x << ", " << camera.PixelSize().y - under->second.y;
        }
    }
}

}  // namespace
}  // namespace halcyra::test
