/*
 * Loads a class's preview model when a look is switched on and destroys it when the look is
 * switched off. LoadModel builds the prefab's path from class and look, and can also be used
 * without a SelectCharObj.
 */
#include "app/character_select/select_char_obj.h"

#include "app/resources/asset_bundle_manager.h"
#include "app/resources/resource_manager.h"
#include "data/util/nodes.h"
#include "engine/timeline/timeline.h"

namespace halcyra {
namespace {

// Indexed by class number, so the order matters. Class 1 in costume gives
// "Assets/Design/Char/Player/Lancer/Prefabs/Lancer_Char_costume.prefab".
constexpr std::array kModelStems{"Paladin/Prefabs/Exile", "Lancer/Prefabs/Lancer", "EdgeWalker/Prefabs/EdgeWalker",
                                 "Gunner/Prefabs/Gunner", "SoulEater/Prefabs/SoulEater"};

}  // namespace

void SelectCharObj::Describe(Type<SelectCharObj>& type) {
    type.Field("modelRoot", &SelectCharObj::modelRoot);
    type.Field("classType", &SelectCharObj::classType);
    type.Field("arrParticle", &SelectCharObj::arrParticle);
    type.Field("Dir", &SelectCharObj::Dir).Optional();
    type.Field("IsCostume", &SelectCharObj::IsCostume);
}

Ref<Node> SelectCharObj::LoadModel(int c, bool costume) {
    if (!InRange(kModelStems, c)) return {};
    const std::string path = std::string("Assets/Design/Char/Player/") + kModelStems[c] +
                             (costume ? "_Char_costume.prefab" : "_Char_base.prefab");
    const auto bundle = AssetBundleManager::instance->GetPlayerBundle(path);
    // The player bundle comes first, and the resource manager serves when there is none for the
    // path.
    const Ref<Node> original = bundle ? bundle->LoadTemplate(path) : ResourceManager::instance->Load(path);
    return original ? Instantiate(original) : nullptr;
}

void SelectCharObj::SetActive(bool check) {
    isActive_ = check;
    if (!check) {
        // charObj is not reset here: the next switching on relies on a reference to a destroyed
        // node testing as empty.
        if (charObj) charObj->DestroyNow();
    } else if (!charObj) {
        charObj = LoadModel(classType, IsCostume);
        if (charObj) CommonUtil::PlaceUnder(charObj, modelRoot);
    }
}

void SelectCharObj::OffEffect() {
    for (const Ref<Node>& particles : arrParticle) particles->SetActive(false);
}

}  // namespace halcyra
