#include "app/resources/resource_manager.h"

#include "app/resources/asset_bundle_manager.h"
#include "engine/assets/assets.h"

namespace halcyra {

HALCYRA_COMPONENT(ResourceManager);

void ResourceManager::Init() {
    GetNode().KeepAcrossScenes();
}

Ref<Node> ResourceManager::Load(std::string_view path) const {
    std::string builtInPath = ReplaceAll(ToLower(path), "assets/design", "temp");
    for (const char* extension : {".prefab", ".controller"}) builtInPath = ReplaceAll(builtInPath, extension, "");
    return Assets::instance->BuiltIn().LoadTemplate(builtInPath);
}

Ref<Node> ResourceManager::LoadUI(std::string_view path) const {
    const auto screens = AssetBundleManager::instance->OpenAsssetBundle("tb_ui.dat");
    if (!screens) return Assets::instance->BuiltIn().LoadTemplate(path);
    return screens->LoadTemplate("Assets/Resource_UIReSize/" + std::string(path) + ".prefab");
}

Ref<Node> ResourceManager::LoadEffect(std::string_view path) const {
    const auto effects = AssetBundleManager::instance->OpenAsssetBundle("tb_fx.dat");
    return effects ? effects->LoadTemplate(path) : nullptr;
}

}  // namespace halcyra
