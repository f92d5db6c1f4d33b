/*
 * Makes the copies of UI templates that are put on screen. Templates in the row folder are copied
 * from a master kept under the inactive hideRoot, the others straight from the loaded template.
 * MasterCopy notes when a master was last asked for, and ArrangeObj removes the idle ones, which
 * are loaded again on demand. Copies handed out are not tracked here.
 */
#include "ui/shell/ui_object_pool.h"

#include "app/resources/resource_manager.h"
#include "base/log.h"
#include "data/util/nodes.h"

namespace halcyra {
namespace {

constexpr std::string_view kRowFolder = "UI/UIItem";
constexpr float kSweepSeconds = 600;
constexpr double kIdleSeconds = 300;

}  // namespace

HALCYRA_COMPONENT(UIObjectPool);

void UIObjectPool::Describe(Type<UIObjectPool>& type) {
    type.Field("hideRoot", &UIObjectPool::hideRoot).Optional();
}

void UIObjectPool::Init() {
    GetNode().KeepAcrossScenes();
    if (!hideRoot) hideRoot = Node::Create("hideRoot", GetNode());
    hideRoot->SetActive(false);
}

void UIObjectPool::OnShow() {
    // OnShow may run more than once; without this a further sweep loop would start each time.
    StopAllRoutines();
    StartRoutine(ArrangeObj());
}

Ref<Node> UIObjectPool::OpenUI(UI_TYPE type) {
    const Ref<Node> original = Contains(TemplatePathOf(type), kRowFolder) ? MasterCopy(type) : LoadTemplate(type);
    if (!original) return {};
    const Ref<Node> copy = Instantiate(original, kZero, kNoRotation);
    if (copy) copy->Send("UIInit");
    return copy;
}

Ref<Node> UIObjectPool::OpenUI(UI_TYPE type, Ref<Node> root) {
    const Ref<Node> copy = OpenUI(type);
    if (copy) CommonUtil::PlaceUnder(copy, root);
    return copy;
}

Ref<Node> UIObjectPool::LoadTemplate(UI_TYPE type) {
    const std::string_view path = TemplatePathOf(type);
    if (path.empty()) {
        LogWarning("The screen id {} has no template", static_cast<int>(type));
        return {};
    }
    const Ref<Node> loaded = ResourceManager::instance->LoadUI(path);
    if (!loaded) {
        NotBuilt();
        LogWarning("The template \"{}\" cannot be loaded", path);
    }
    return loaded;
}

Ref<Node> UIObjectPool::MasterCopy(UI_TYPE type) {
    if (!uiObjectList.contains(type)) {
        const Ref<Node> loaded = LoadTemplate(type);
        // Returns before an entry is made, so a failed load is tried again at the next request.
        if (!loaded) return {};
        const Ref<Node> origin = Instantiate(loaded, hideRoot);
        CommonUtil::InitTransform(origin);
        uiObjectList[type].origin = origin;
    }
    PoolObj& entry = uiObjectList.at(type);
    // Each request renews the time, so a master in regular use outlives the sweeps.
    entry.time = Time::LocalNow();
    return entry.origin;
}

Routine UIObjectPool::ArrangeObj() {
    while (true) {
        co_await Seconds(kSweepSeconds);
        std::erase_if(uiObjectList, [](const auto& entry) {
            // A master last used 200 seconds before a sweep survives it, and goes at the next one,
            // 800 seconds after that use.
            const bool isIdle = (Time::LocalNow() - entry.second.time).TotalSeconds() >= kIdleSeconds;
            // Erasing the entry alone would leave the node under hideRoot.
            if (isIdle) entry.second.origin->Destroy();
            return isIdle;
        });
    }
}

}  // namespace halcyra
