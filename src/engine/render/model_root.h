// The node under which a model's nodes stand. A template asks for one like this:
//
//     <Model source="Prefabs/Wolf" component="Animator">
//       <Part name="Head" tag="HEAD"> <Light range="3"/> </Part>      more attributes and children for one of its nodes
//     </Model>
//
// The model's nodes exist before links are resolved, so links can name them.
#pragma once

#include <memory>

#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace halcyra {

// In a template: the path of the model.
template <>
struct TextForm<std::shared_ptr<Model>> {
    static std::optional<std::shared_ptr<Model>> Parse(std::string_view text);
};

class ModelRoot : public Component {
public:
    static void Describe(Type<ModelRoot>& type);

    void OnBuilt() override;
    // Null when the model has no clip of that name.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;

    std::shared_ptr<Model> source;

private:
    // Set, it is worn by every mesh in place of the model's own materials.
    std::shared_ptr<Material> material_;
};

}  // namespace halcyra
