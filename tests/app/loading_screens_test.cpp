/*
 * Opens the packed loading page and notice, changes the state they depend on, and reads their
 * labels after enough frames have run.
 */
#include "app/loading/ui_loading_page.h"
#include "app/loading/ui_notice.h"
#include "app/resources/resource_manager.h"
#include "engine/ui/label.h"
#include "support/registered_bundles.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class LoadingScreensTest : public WorldTest {
protected:
    Ref<Node> Open(std::string_view path) {
        RegisterPackedBundles();
        const Ref<Node> screen = Instantiate(ResourceManager::instance->LoadUI(path));
        Step();
        return screen;
    }
};

TEST_F(LoadingScreensTest, ThePageFollowsTheRequestAndTheSceneLoad) {
    const Ref<UILoadingPage> page = Open("UI/Main/UI_LoadingPage")->Get<UILoadingPage>();
    // Steps a frame first, because the page takes up a change only when it updates.
    const auto shown = [&] {
        Step();
        return page->root->ActiveSelf() ? page->root->FindInTree("Rate")->Get<Label>()->Text() : "hidden";
    };
    EXPECT_EQ(shown(), "hidden");
    page->isShow = true;
    EXPECT_EQ(shown(), "0%");
    page->isShow = false;
    // A request alone shows 0%; with a scene load its progress counts, rounded to one decimal.
    game->loadingProgress = MakeShared<SceneLoad>(0.4567f);
    EXPECT_EQ(shown(), "45.7%");
    game->loadingProgress->done = true;
    EXPECT_EQ(shown(), "100%");
    game->loadingProgress = nullptr;
    EXPECT_EQ(shown(), "hidden");
}

TEST_F(LoadingScreensTest, ANoticeLastsThreeSecondsFromTheLastTextEvenAnEmptyOne) {
    const Ref<Label> label = Open("UI/Main/UI_Notice")->GetInTree<Label>();
    EXPECT_EQ(label->Alpha(), 0);
    for (const char* text : {"Wave Start", ""}) {
        UINotice::instance->SetNoticeText(text);
        // Twice 2.9 seconds make 5.8 since the first text, yet the label is still visible: the
        // second call restarted the three seconds and left the words alone.
        RunFor(2.9);
        EXPECT_EQ(label->Alpha(), 1);
        EXPECT_EQ(label->Text(), "Wave Start");
    }
    RunFor(0.2);
    EXPECT_EQ(label->Alpha(), 0);
}

}  // namespace
}  // namespace halcyra::test
