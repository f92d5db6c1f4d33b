// The base of the components that cameras draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace halcyra {

class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    // Only about drawing: an invisible emitter or trail goes on working.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // The copies of a template share their materials until they ask for them here, and get ones of their own.
    // There is one for each part of the mesh, and always at least one.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    std::shared_ptr<Material> GetMaterial() { return GetMaterials().front(); }
    // Takes the place of the first, and counts as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    // A change to this one may show on other renderers too.
    std::shared_ptr<Material> SharedMaterial() const { return material_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Adds what there is to draw for the list's viewpoint.
    virtual void Collect(DrawList& list) = 0;

    bool castsShadows = true;
    bool receivesShadows = true;
    // See-through things of a lower order are drawn first.
    int order = 0;

protected:
    explicit Renderer(std::string_view shaderName);

    void OnShow() override;
    void OnHide() override;

    // One item for each part of the mesh.
    void AddItems(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Extent& bounds,
                  std::span<const Vec4> boneRows = {}) const;

private:
    std::shared_ptr<Material> material_;
    // For the second and later parts.
    std::vector<std::shared_ptr<Material>> furtherMaterials_;
    // All of them, once they are this renderer's own.
    std::vector<std::shared_ptr<Material>> own_;
    bool visible_ = true;
};

}  // namespace halcyra
