/*
 * Finds a model's template, places a copy under the component's node and adds an optional effect
 * to it. The load methods record what is wanted and start LoadAsync, which takes the template from
 * a cache shared by path or picks a bundle for it. That choice uses obj when set, and otherwise
 * classType and isWeapon, so these must be set before the load starts. The routine belongs to
 * ResourceManager and can outlive this component.
 */
#include "app/resources/res_object.h"

#include "app/resources/asset_bundle_manager.h"
#include "app/resources/resource_manager.h"
#include "base/log.h"
#include "data/records/player_data.h"
#include "engine/scene/global.h"
#include "world/object_data.h"

namespace halcyra {
namespace {

using BundleRecord = Shared<AssetBundleManager::AssetInfo>;

// Indexed by class, so the order must match arrPlayerBundle.
constexpr std::array kWeaponBundles{"tb_player_exile_weapon.dat", "tb_player_lancer_weapon.dat",
                                    "tb_player_edge_weapon.dat", "tb_player_gunner_weapon.dat",
                                    "tb_player_souleater_weapon.dat"};

// The model templates of this run by path, whichever bundle they came from.
constexpr Global<std::map<std::string, Ref<Node>>, ResObject> g_loadRes;

// A class outside the list, such as kNoClass, gives no bundle.
BundleRecord ClassBundle(std::span<const char* const> names, int classType) {
    return InRange(names, classType) ? AssetBundleManager::instance->OpenAsssetBundle(names[classType]) : nullptr;
}

BundleRecord BundleOfKind(const ObjectData& object, const std::string& asset) {
    AssetBundleManager& manager = *AssetBundleManager::instance;
    if (object.isMonster) {
        if (BundleRecord found = manager.GetMonsterBundle(asset)) return found;
    } else if (object.isNPC) {
        return manager.OpenAsssetBundle("tb_npc_1.dat");
    } else if (object.isObject) {
        return manager.OpenAsssetBundle("tb_fx.dat");
    }
    // Reached by players, and also by a monster whose model is in no loaded monster bundle: it may
    // have player data and use a class's model.
    const Shared<PlayerData> player = object.playerData();
    return player ? ClassBundle(AssetBundleManager::arrPlayerBundle, player->charType.byClass) : nullptr;
}

BundleRecord BundleFor(const ResObject& loader, const std::string& asset) {
    if (loader.obj) {
        const BundleRecord usual = BundleOfKind(*loader.obj, asset);
        // When the usual bundle lacks the asset, the monster bundles are searched as well. With no
        // usual bundle the result stays empty, which sends LoadModelTemplate to the built-in
        // assets.
        return usual && !usual->Contains(asset) ? AssetBundleManager::instance->GetMonsterBundle(asset) : usual;
    }
    if (loader.isWeapon) return ClassBundle(kWeaponBundles, loader.classType);
    if (loader.classType == ResObject::kNoClass) return AssetBundleManager::instance->GetMonsterBundle(asset);
    return ClassBundle(AssetBundleManager::arrPlayerBundle, loader.classType);
}

Ref<Node> PlaceCopy(Ref<Node> original, Ref<Node> parent) {
    const Ref<Node> copy = Instantiate(original, parent);
    copy->SetLocalTransform(kZero, kNoRotation, kOne);
    return copy;
}

}  // namespace

HALCYRA_COMPONENT(ResObject);

void ResObject::StartLoad(std::string_view path, LoadingDoneCallback callback) {
    // Lower case makes differently written paths share one cache entry.
    resPath_ = ToLower(path);
    if (resPath_.empty() || isDone_) return;
    // Not a routine of this component: a body that is hidden meanwhile must still get its model.
    ResourceManager::instance->StartRoutine(LoadAsync(resPath_, std::move(callback)));
}

void ResObject::StartLoadModel(std::string_view path, int type, bool weapon, std::string_view effect,
                               LoadingDoneCallback callback) {
    effectPath = effect;
    classType = type;
    isWeapon = weapon;
    StartLoad(path, std::move(callback));
}

Routine ResObject::LoadAsync(std::string path, LoadingDoneCallback callback) {
    // The reference is held across the wait below. That works because a std::map does not move its
    // entries when others are added; entries must not be erased meanwhile.
    Ref<Node>& modelTemplate = (*g_loadRes)[path];
    if (!modelTemplate) {
        const Ref<ResObject> self = this;
        co_await NextFrame();
        // The component may have been destroyed during the frame, and its members must not be
        // touched then.
        if (!self) co_return;
        // Checked again because another loader of the same path may have filled the entry during
        // the wait.
        if (!modelTemplate) modelTemplate = LoadModelTemplate(path);
    }
    if (!modelTemplate) {
        LogWarning("Find Not File = {}", path);
        // The cache entry stays empty, so a later request for this path searches again.
        hasFailed_ = true;
        co_return;
    }
    const Ref<Node> model = PlaceCopy(modelTemplate, GetNode());
    // The effect hangs under the model and moves with it. A missing effect is just logged, and the
    // model still counts as loaded.
    if (const Ref<Node> effect = LoadEffectTemplate()) PlaceCopy(effect, model);
    // Set before the callback, which may already ask isDone().
    isDone_ = true;
    if (callback) callback(model);
}

Ref<Node> ResObject::LoadModelTemplate(const std::string& path) const {
    const std::string asset = path + ".prefab";
    const BundleRecord bundle = BundleFor(*this, asset);
    // The built-in assets serve when no bundle was chosen. A chosen bundle that cannot supply the
    // template gives an empty result, without a second try there.
    return bundle ? bundle->LoadTemplate(asset) : ResourceManager::instance->Load(path);
}

Ref<Node> ResObject::LoadEffectTemplate() const {
    if (effectPath.empty()) return {};
    const Ref<Node> effect = ResourceManager::instance->LoadEffect(effectPath + ".prefab");
    if (!effect) LogDebug("Find not File = {}", effectPath);
    return effect;
}

}  // namespace halcyra
