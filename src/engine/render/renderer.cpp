/*
 * Keeps shown renderers in the list that Graphics holds, manages their materials and turns meshes
 * into draw items. Materials stay shared until GetMaterials copies them; from then on `own_`
 * mirrors `material_` and `furtherMaterials_`, which AddItems draws from.
 */
#include "engine/render/renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace halcyra {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::material_);
    type.Field("furtherMaterials", &Renderer::furtherMaterials_).Internal();
    type.Field("visible", &Renderer::visible_);
    type.Field("castsShadows", &Renderer::castsShadows);
    type.Field("receivesShadows", &Renderer::receivesShadows);
    type.Field("order", &Renderer::order);
}

Renderer::Renderer(std::string_view shaderName) : material_(std::make_shared<Material>(shaderName)) {}

void Renderer::OnShow() {
    Graphics::instance->renderers.Add(*this);
}

void Renderer::OnHide() {
    Graphics::instance->renderers.Remove(*this);
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    if (own_.empty()) {
        // The copies also replace the shared pointers, or changes to them would not show in what
        // is drawn. Later calls find `own_` filled and copy nothing.
        own_.push_back(material_ = std::make_shared<Material>(*material_));
        for (std::shared_ptr<Material>& further : furtherMaterials_) {
            own_.push_back(further = std::make_shared<Material>(*further));
        }
    }
    return own_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (!material) return;
    // Fills `own_`, so that front() is valid and a later GetMaterials doesn't copy the material
    // given here.
    GetMaterials();
    own_.front() = material_ = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    if (materials.empty()) return;
    material_ = materials.front();
    furtherMaterials_.assign(materials.begin() + 1, materials.end());
    // The new materials are shared again, so the next GetMaterials has to copy them.
    own_.clear();
}

void Renderer::AddItems(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Extent& bounds,
                        std::span<const Vec4> boneRows) const {
    for (size_t part = 0; part < mesh.Parts().size(); ++part) {
        // Parts without a material of their own use the first: with one further material, part 1
        // takes it and part 2 falls back to `material_`. The items hold bare pointers, so mesh and
        // materials must outlive the list's use.
        const bool hasOwn = part > 0 && part <= furtherMaterials_.size();
        list.items.push_back({.mesh = &mesh,
                              .part = part,
                              .material = (hasOwn ? furtherMaterials_[part - 1] : material_).get(),
                              .toWorld = toWorld,
                              .boneRows = boneRows,
                              .bounds = bounds,
                              .layer = GetNode().GetLayer().Index(),
                              .castsShadows = castsShadows,
                              .receivesShadows = receivesShadows,
                              .order = order});
    }
}

}  // namespace halcyra
