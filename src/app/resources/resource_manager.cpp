/*
 * Turns asset paths into templates, textures and sounds, from a fixed bundle per kind or from the
 * built-in assets. The bundle methods go through OpenAsssetBundle, so a request for a closed
 * bundle starts its load but returns empty for now. Interface and sound requests fall back to the
 * built-in assets when their bundle is not registered; effects and textures have no such fallback.
 */
#include "app/resources/resource_manager.h"

#include "app/resources/asset_bundle_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/texture.h"

namespace halcyra {

HALCYRA_COMPONENT(ResourceManager);

void ResourceManager::Init() {
    GetNode().KeepAcrossScenes();
}

Ref<Node> ResourceManager::Load(std::string_view path) const {
    // Lowering comes first because the patterns are in lower case: "Assets/Design/Orc/Orc.prefab"
    // becomes "temp/orc/orc".
    std::string builtInPath = ReplaceAll(ToLower(path), "assets/design", "temp");
    for (const char* extension : {".prefab", ".controller"}) builtInPath = ReplaceAll(builtInPath, extension, "");
    return Assets::instance->BuiltIn().LoadTemplate(builtInPath);
}

Ref<Node> ResourceManager::LoadUI(std::string_view path) const {
    const auto screens = AssetBundleManager::instance->OpenAsssetBundle("tb_ui.dat");
    if (!screens) return Assets::instance->BuiltIn().LoadTemplate(path);
    // Callers pass the short name: "Shop" is looked up as "Assets/Resource_UIReSize/Shop.prefab"
    // in the bundle, but as plain "Shop" among the built-in assets.
    return screens->LoadTemplate("Assets/Resource_UIReSize/" + std::string(path) + ".prefab");
}

Ref<Node> ResourceManager::LoadEffect(std::string_view path) const {
    const auto effects = AssetBundleManager::instance->OpenAsssetBundle("tb_fx.dat");
    return effects ? effects->LoadTemplate(path) : nullptr;
}

std::shared_ptr<Texture> ResourceManager::LoadTexture(std::string_view path) const {
    const auto textures = AssetBundleManager::instance->OpenAsssetBundle("tb_texture.dat");
    // The bundle is used directly here, not through the record's own methods, so it has to be
    // checked for being loaded.
    return textures && textures->bundle ? textures->bundle->Load<Texture>(path) : nullptr;
}

std::shared_ptr<SoundClip> ResourceManager::LoadSound(std::string_view path) const {
    const auto sounds = AssetBundleManager::instance->OpenAsssetBundle("tb_sound.dat");
    if (!sounds) return Assets::instance->BuiltIn().Load<SoundClip>(path);
    // The folder prefix belongs to names inside the bundle; the built-in lookup above takes the
    // path without it.
    return sounds->bundle ? sounds->bundle->Load<SoundClip>("Assets/Resources/" + std::string(path)) : nullptr;
}

}  // namespace halcyra
