/*
 * Switches between the pages of the character scene and adds the create and costume pages when
 * they are first wanted. OnClickCreatePage and OnClickCostumePage start LoadPage, which waits for
 * the bundle, adds the page to arrPage and lets ShowPages activate the page of the wanted type.
 * getCreatePage goes straight to AddPage, without that wait and without switching pages. The scene
 * also hands the back key to the active page and plays the button effects for the pages.
 */
#include "app/character_select/ui_char_select_scene.h"

#include "app/back_key.h"
#include "app/character_select/ui_char_create.h"
#include "app/character_select/ui_char_select.h"
#include "app/resources/asset_bundle_manager.h"
#include "data/util/nodes.h"
#include "engine/assets/assets.h"
#include "engine/ui/tween.h"
#include "presentation/sound/sound_manager.h"

namespace halcyra {
namespace {

using Page = UI_CharPage::E_PAGE_TYPE;

constexpr int kMusic = 2002;
constexpr const char* kPageBundle = "tb_scene_charselect_ui.dat";
constexpr const char* kCreatePage = "UI/Main/UI_CharSelect_Create";
constexpr const char* kCostumePage = "UI/Main/UI_CharSelect_Costume";

}  // namespace

HALCYRA_COMPONENT(UI_CharSelectScene);

void UI_CharSelectScene::Describe(Type<UI_CharSelectScene>& type) {
    type.Field("arrPage", &UI_CharSelectScene::arrPage);
    type.Field("uiEffectList", &UI_CharSelectScene::uiEffectList);
    type.Field("boxRoot", &UI_CharSelectScene::boxRoot);
    // The message name is bound to the page switch, so a received character list brings the select
    // page to the front.
    type.Method("OnRecvPlayerSlot", &UI_CharSelectScene::OnClickSelectPage);
}

void UI_CharSelectScene::OnStart() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_BGM(kMusic, false);
    OnClickSelectPage();
}

void UI_CharSelectScene::Update() {
    if (!BackKey::WasPressed()) return;
    // The loop walks a copy, so it stays valid if GoBack changes arrPage. It returns at the first
    // active page, so one key press reaches one page.
    for (const Ref<UI_CharPage>& page : std::vector(arrPage)) {
        if (page && page->GetNode().ActiveSelf()) return page->GoBack();
    }
}

void UI_CharSelectScene::OnClickCreatePage() {
    // Both page requests use the same routine name, so a later one takes the place of one still
    // loading.
    RestartRoutine("LoadPage", LoadPage(Page::E_CREATE, kCreatePage));
}

void UI_CharSelectScene::OnClickCostumePage() {
    RestartRoutine("LoadPage", LoadPage(Page::E_COSTUME, kCostumePage));
}

Ref<UI_CharCreate> UI_CharSelectScene::getCreatePage() {
    if (!FindPage(Page::E_CREATE)) AddPage(kCreatePage);
    const Ref<UI_CharPage> page = FindPage(Page::E_CREATE);
    return page ? page->Get<UI_CharCreate>() : nullptr;
}

void UI_CharSelectScene::PlayUIEffect(std::string_view name, Ref<Node> obj) const {
    const auto effect = std::ranges::find(uiEffectList, name, [](const Ref<Node>& node) { return node->Name(); });
    if (!obj || effect == uiEffectList.end()) return;
    (*effect)->SetPosition(obj->Position());
    (*effect)->SetActive(true);
    // The effect node is reused, so its tweens must start over when it is already active from an
    // earlier press.
    RestartTweens(*effect);
}

void UI_CharSelectScene::ShowChosenCharacter() const {
    const Ref<UI_CharPage> page = FindPage(Page::E_SELECT);
    if (const auto select = page ? page->Get<UI_CharSelect>() : nullptr) select->ShowChosenCharacter();
}

Ref<UI_CharPage> UI_CharSelectScene::FindPage(Page type) const {
    const auto found = std::ranges::find(arrPage, type, [](const Ref<UI_CharPage>& page) { return page->page_type; });
    return found == arrPage.end() ? nullptr : *found;
}

void UI_CharSelectScene::ShowPages(Page type) {
    for (const Ref<UI_CharPage>& page : std::vector(arrPage)) page->SetActive(page->page_type == type);
}

Routine UI_CharSelectScene::LoadPage(Page type, std::string name) {
    if (!FindPage(type)) {
        const auto bundle = AssetBundleManager::instance->OpenAsssetBundle(kPageBundle);
        if (bundle) co_await While([&] { return bundle->IsLoading(); });
        AddPage(name);
    }
    // Without its template the present page stays, or the player would face an empty scene.
    if (FindPage(type)) ShowPages(type);
}

// In a bundle, "UI/Main/X" is looked up as "Assets/Resource_UIReSize/UI/Main/X.prefab"; without
// one, the built-in assets get the plain name. A missing template adds nothing, so callers must
// look for the page again afterwards.
void UI_CharSelectScene::AddPage(const std::string& name) {
    const auto bundle = AssetBundleManager::instance->OpenAsssetBundle(kPageBundle);
    const Ref<Node> original = bundle ? bundle->LoadTemplate("Assets/Resource_UIReSize/" + name + ".prefab")
                                      : Assets::instance->BuiltIn().LoadTemplate(name);
    if (!original) return;
    const Ref<Node> page = Instantiate(original, GetNode());
    CommonUtil::InitTransform(page);
    arrPage.push_back(page->Get<UI_CharPage>());
}

}  // namespace halcyra
