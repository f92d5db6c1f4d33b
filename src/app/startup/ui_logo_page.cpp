/*
 * OnCreate starts one routine, which holds the logo for kLogoSeconds and sets the stored
 * resolution before it loads the patch scene.
 */
#include "app/startup/ui_logo_page.h"

#include "data/util/resolution.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"

namespace halcyra {
namespace {

constexpr float kLogoSeconds = 3;

// A missing setting counts as 1, which is 1920x1080; a value other than 1 or 2 gives 1280x720.
Vec2 StoredResolution() {
    const int choice = Settings::instance->GetInt("Resolution", 1);
    if (choice == 2) return {2560, 1440};
    if (choice == 1) return {1920, 1080};
    return {1280, 720};
}

}  // namespace

HALCYRA_COMPONENT(UILogoPage);

void UILogoPage::Describe(Type<UILogoPage>& type) {
    type.Field("logo", &UILogoPage::logo);
    type.Field("grade19", &UILogoPage::grade19);
}

void UILogoPage::OnCreate() {
    grade19->SetActive(false);
    StartRoutine(runGrade());
}

Routine UILogoPage::runGrade() {
    co_await Seconds(kLogoSeconds);
    logo->SetActive(false);
    const Vec2 size = StoredResolution();
    CommonUtil::SetResolution(size.x, size.y);
    Scenes::Load("Patcher");
}

}  // namespace halcyra
