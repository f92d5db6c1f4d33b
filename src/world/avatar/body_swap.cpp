#include "world/avatar/body_swap.h"

#include <algorithm>

#include "base/log.h"
#include "data/util/nodes.h"
#include "engine/render/detail_levels.h"
#include "engine/render/skinned_mesh.h"
#include "world/avatar/head_and_hair.h"

namespace halcyra {
namespace {

bool IsSwappable(const Node& node) {
    return node.Tag() == kBodyTag || CoverOf(node) != HeadCover::None;
}

std::vector<Ref<Node>> SwappableParts(Node& root) {
    std::vector<Ref<Node>> parts;
    root.VisitTree([&](Node& node) {
        if (IsSwappable(node)) parts.emplace_back(node);
    });
    return parts;
}

// Each level keeps the character's lasting renderers and takes the costume's. A costume with fewer levels is drawn
// at its coarsest in the others, and one without any is always drawn.
void MergeDetailLevels(Node& body, Node& costume) {
    const auto own = body.GetInTree<DetailLevels>();
    const auto offered = costume.GetInTree<DetailLevels>();
    if (!own) return;

    for (size_t i = 0; i < own->levels.size(); ++i) {
        auto& renderers = own->levels[i].renderers;
        std::erase_if(renderers, [](const auto& renderer) { return !renderer || IsSwappable(renderer->GetNode()); });
        if (!offered || offered->levels.empty()) continue;
        const auto& added = offered->levels[std::min(i, offered->levels.size() - 1)].renderers;
        renderers.insert(renderers.end(), added.begin(), added.end());
    }
}

void MoveSkinnedPart(SkinnedMesh& part, Node& body) {
    for (const std::string& bone : part.Rebind(body)) LogWarning("Find Not Bone:{}", bone);
    CommonUtil::PlaceUnder(part.GetNode(), body);
}

// It hangs on the character's bone of the same name as the one that it hung on.
void MoveRigidPart(Node& part, Node& body) {
    if (const Ref<Node> bone = body.FindInTree(part.Parent()->Name())) CommonUtil::PlaceUnder(part, bone);
}

}  // namespace

void SwapBodyParts(Node& body, Node& costume, std::optional<CharType> look) {
    MergeDetailLevels(body, costume);
    for (const Ref<Node>& old : SwappableParts(body)) {
        if (old) old->DestroyNow();
    }
    const auto ownMeshes = body.GetAllInTree<SkinnedMesh>(Node::Search::All);

    HeadCover cover = HeadCover::None;
    for (const Ref<Node>& part : SwappableParts(costume)) {
        if (const auto mesh = part->Get<SkinnedMesh>()) {
            cover = std::max(cover, CoverOf(*part));
            MoveSkinnedPart(*mesh, body);
        } else if (part->IsUnder(costume)) {
            MoveRigidPart(*part, body);
        }
    }
    if (look) ShowHeadAndHair(ownMeshes, *look, cover);
}

}  // namespace halcyra
