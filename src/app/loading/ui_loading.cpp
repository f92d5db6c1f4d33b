/*
 * Shows or hides a loading overlay with a picture that depends on the local player's map. OnStart
 * builds the page once, hidden, under a node that survives scene changes, and ShowPage then
 * switches that same page on and off. ShowPage relies on the page from OnStart, so it must not be
 * called earlier.
 */
#include "app/loading/ui_loading.h"

#include "app/resources/resource_manager.h"
#include "data/util/nodes.h"
#include "engine/ui/sprite.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UILoading);

void UILoading::Describe(Type<UILoading>& type) {
    type.Field("town", &UILoading::town);
    type.Field("fild", &UILoading::fild);
    type.Field("fild2", &UILoading::fild2);
}

void UILoading::OnCreate() {
    instance = this;
}

void UILoading::OnStart() {
    GetNode().KeepAcrossScenes();
    loadingPage_ = Instantiate(ResourceManager::instance->Load("UI/LoadingPage"), GetNode());
    CommonUtil::InitTransform(loadingPage_);
    loadingPage_->SetActive(false);
}

void UILoading::ShowPage(bool isShow) {
    loadingPage_->SetActive(isShow);
    const Ref<Sprite> picture = loadingPage_->GetInTree<Sprite>();
    // Without a local player there is no map to go by, and the page keeps the picture it had.
    if (isShow && picture && LocalPlayer()) picture->SetSprite(PictureOf(LocalPlayer()->nMapID()));
}

const std::string& UILoading::PictureOf(int mapId) const {
    constexpr int kTownMap = 2;
    constexpr int kSecondFieldMap = 4;
    if (mapId == kTownMap) return town;
    // Map 2 gives town, map 4 gives fild2, and other numbers fall back to fild.
    return mapId == kSecondFieldMap ? fild2 : fild;
}

}  // namespace halcyra
