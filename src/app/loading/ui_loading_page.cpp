/*
 * Mirrors the running scene load on a page with a gauge, a percentage and a moving marker. Update
 * looks at the manager's loadingProgress and at isShow: the page is up while either is set and
 * hidden otherwise. The page keeps no progress of its own, so it follows whatever load the manager
 * holds at that moment.
 */
#include "app/loading/ui_loading_page.h"

#include "app/halcyra_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace halcyra {
namespace {

constexpr Vec3 kMarkerStart{-400, -276, 0};
constexpr Vec3 kMarkerEnd{400, -276, 0};

Shared<SceneLoad> RunningLoad() {
    return HalcyraManager::instance ? HalcyraManager::instance->loadingProgress : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(UILoadingPage);

void UILoadingPage::Describe(Type<UILoadingPage>& type) {
    type.Field("arrAtlas", &UILoadingPage::arrAtlas);
    type.Field("root", &UILoadingPage::root);
    type.Field("Loading_Gauge", &UILoadingPage::Loading_Gauge);
    type.Field("label_rate", &UILoadingPage::label_rate);
    type.Field("LoadingImg", &UILoadingPage::LoadingImg);
    type.Field("Loading_Icon", &UILoadingPage::Loading_Icon);
    type.Field("ScreenBack", &UILoadingPage::ScreenBack).Optional();
}

void UILoadingPage::OnStart() {
    if (ScreenBack) ScreenBack->SetActive(false);
    GetNode().KeepAcrossScenes();
    if (!RunningLoad()) Hide();
}

void UILoadingPage::Update() {
    const Shared<SceneLoad> load = RunningLoad();
    if (!load && !isShow) return Hide();
    Show();
    // The page was asked for through isShow before a load began, so it stands at zero.
    if (!load) {
        ShowProgress(0, "0%");
    } else if (load->done) {
        ShowProgress(1, "100%");
    } else {
        ShowProgress(load->progress, Format("{0:F1}%", load->progress * 100));
    }
}

void UILoadingPage::Show() {
    // Update calls this while the page is up, so the picture is chosen only on the change from
    // hidden to shown; otherwise it would keep changing during a load.
    if (!root->ActiveSelf() && !arrAtlas.empty()) {
        const int index = Random().Int(0, static_cast<int>(arrAtlas.size()));
        LoadingImg->SetAtlas(arrAtlas[index]);
        // Sprite names count from 1 and the list from 0: index 2 takes the third atlas and
        // "loading3".
        LoadingImg->SetSprite(Format("loading{0}", index + 1));
    }
    root->SetActive(true);
}

void UILoadingPage::Hide() {
    root->SetActive(false);
}

void UILoadingPage::ShowProgress(float progress, std::string_view text) {
    label_rate->SetText(text);
    Loading_Gauge->SetFillAmount(progress);
    // The marker moves in step with the gauge: at 0.25 it stands at x = -400 + 0.25 * 800 = -200.
    Loading_Icon->SetLocalPosition(Lerp(kMarkerStart, kMarkerEnd, progress));
}

}  // namespace halcyra
