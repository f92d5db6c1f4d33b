/*
 * Loads a cut scene, watches it and checks that it is unloaded afterwards, whether it played or
 * could not. Load must finish before Watch begins, so both run in one routine, and isDone tells
 * the test when that routine has ended.
 */
#include "world/cut_scene.h"

#include "engine/scene/scenes.h"
#include "support/screen_test.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

constexpr const char* kOpening = "Opening_village_Cut";

class CutSceneTest : public ScreenTest {
protected:
    // Loads the scene and watches it to its end, on a component that outlives the test's steps.
    void LoadAndWatch(CutSceneInfo info) {
        isDone = false;
        // The lambda captures nothing: its closure is gone after this statement while the
        // coroutine runs on, whereas parameters live in the coroutine's own frame. The two
        // pointers still need the fixture to outlast the routine.
        registry->StartRoutine([](CutScene* scene, CutSceneInfo what, bool* done) -> Routine {
            co_await scene->Load(std::move(what));
            co_await scene->Watch();
            *done = true;
        }(&scene, std::move(info), &isDone));
    }

    CutScene scene;
    bool isDone = false;
};

TEST_F(CutSceneTest, TheDirectorPlaysTheSceneToItsEndAndThenItIsUnloaded) {
    LoadAndWatch({.bundle = "tb_scene_village_cut_scene", .scene = kOpening, .director = "Opening_village_ALL"});
    RunFor(1);
    EXPECT_TRUE(Scenes::IsLoaded(kOpening));
    EXPECT_FALSE(isDone);
    RunFor(12);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(Scenes::IsLoaded(kOpening));
}

TEST_F(CutSceneTest, ASceneWithoutADirectorOrThatIsNowhereIsPassedOver) {
    const struct {
        CutSceneInfo info;
        const char* what;
    } cases[] = {
        {{.scene = "Talk_Nowhere"}, "no such scene"},
        {{.bundle = "tb_scene_village_cut_scene", .scene = kOpening, .director = "Nobody"}, "no node of that name"},
        {{.scene = "ClearScene"}, "a scene without a timeline"},
    };
    for (const auto& test : cases) {
        LoadAndWatch(test.info);
        // Nothing plays in these cases, so half a second must be enough; the real scene above is
        // still running after one.
        RunFor(0.5);
        EXPECT_TRUE(isDone) << test.what;
        EXPECT_FALSE(scene.IsLoaded()) << test.what;
        EXPECT_FALSE(Scenes::IsLoaded(test.info.scene)) << test.what;
    }
}

}  // namespace
}  // namespace halcyra::test
