#include "world/avatar/head_and_hair.h"

#include "base/text.h"
#include "data/util/hair_colors.h"
#include "engine/render/skinned_mesh.h"
#include "presentation/effects/char_events.h"

namespace halcyra {
namespace {

constexpr std::string_view kVariantSuffixes[] = {"_a", "_b", "_c"};

// `marked` is the name from its "_head_" or "_hair_" on, since a "_char" before that is no variant. A variant
// without a suffix leaves the mesh as it is. Returns whether the mesh was chosen.
bool ChooseVariant(SkinnedMesh& mesh, std::string_view marked, int variant) {
    if (!InRange(kVariantSuffixes, variant)) return false;
    const bool isChosen = Contains(marked, kVariantSuffixes[variant]);
    mesh.SetActive(isChosen);
    return isChosen;
}

void Tint(SkinnedMesh& mesh, const CharType& look) {
    const std::shared_ptr<Material> hair = mesh.GetMaterial();
    const int style = look.HairStyle();
    hair->SetColor("_Color", CommonUtil::getHairColor(look.byClass, style, look.HairColor()));
    hair->SetColor("_SpecularColor", CommonUtil::getHairSpecular(look.byClass, style, look.HairColor()));
    hair->SetColor("_SpecularColor2", CommonUtil::getHairSecondarySpecular(look.byClass, style, look.HairColor()));
    // The model puts its materials back to the colours it keeps whenever it is shown again, so the tint must be
    // the one kept, or a hidden model comes back with untinted hair.
    if (const Ref<CharEvents> events = mesh.GetNode().GetInParents<CharEvents>()) {
        if (const auto kept = events->rimEffectList.find(hair); kept != events->rimEffectList.end()) {
            kept->second.orgColor = hair->MainColor();
        }
    }
}

}  // namespace

HeadCover CoverOf(const Node& part) {
    if (part.Tag() == kHeadTag) return HeadCover::Whole;
    return part.Tag() == kHairTag ? HeadCover::Hair : HeadCover::None;
}

void ShowHeadAndHair(const std::vector<Ref<SkinnedMesh>>& meshes, const CharType& look, HeadCover cover) {
    for (const Ref<SkinnedMesh>& mesh : meshes) {
        if (!mesh) continue;
        const std::string name = ToLower(mesh->GetNode().Name());
        const bool isHair = Contains(name, "_hair_");
        const size_t mark = name.find(isHair ? "_hair_" : "_head_");
        if (mark == std::string::npos) continue;

        if (cover >= (isHair ? HeadCover::Hair : HeadCover::Whole)) {
            mesh->SetActive(false);
        } else if (ChooseVariant(*mesh, name.substr(mark), isHair ? look.HairStyle() : look.Face()) && isHair) {
            Tint(*mesh, look);
        }
    }
}

void ShowHeadAndHair(const Node& model, const CharType& look) {
    const auto meshes = model.GetAllInTree<SkinnedMesh>(Node::Search::All);
    HeadCover cover = HeadCover::None;
    for (const Ref<SkinnedMesh>& mesh : meshes) {
        if (cover == HeadCover::None) cover = CoverOf(mesh->GetNode());
    }
    ShowHeadAndHair(meshes, look, cover);
}

}  // namespace halcyra
