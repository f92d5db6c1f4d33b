#include "world/guild/castle_object.h"

#include "world/guild/guild_manager.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

HALCYRA_COMPONENT(CastleObject);

void CastleObject::Describe(Type<CastleObject>& type) {
    type.Field("objectType", &CastleObject::objectType);
    type.Field("mesh", &CastleObject::mesh);
    type.Field("red", &CastleObject::red);
    type.Field("blue", &CastleObject::blue);
}

void CastleObject::Update() {
    if (!GuildManager::isInstance) return;
    const Shared<Castle_ObjectData> object = GuildManager::instance->GetCastle_cObjDataByType(objectType);
    if (!object) return;
    // Comes before the look at the live object, so a destroyed one shows its blue mark even if an
    // instance is still loaded.
    if (object->destoryed == 1) {
        Show(mesh, true);
        Show(blue, true);
        Show(red, false);
        return;
    }
    const Shared<ObjectData> live = ObjectManager::instance ? ObjectManager::instance->GetObject(object->OID) : nullptr;
    if (live && live->gameObject && live->isLoadingComplete) {
        Show(mesh, false);
        return;
    }
    Show(mesh, true);
    Show(red, true);
    Show(blue, false);
}

}  // namespace halcyra
