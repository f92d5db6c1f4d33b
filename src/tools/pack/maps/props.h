// The things that stand on maps, read from their descriptions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/glb_writer.h"
#include "tools/pack/pack_step.h"

namespace halcyra {

struct Prop {
    std::string name;
    MeshData lit;
    // The shapes whose material is "glow".
    MeshData glowing;
    // Shapes that keep characters out. They are not drawn.
    MeshData footprint;
    // How far it reaches from its origin along the ground, and how high.
    float radius = 0;
    float height = 0;
    // Grass and the like: it throws no shadow and grows in clearings too.
    bool isCover = false;
    // It rises into the camera's line to the player and turns see-through when it hides him, and so has to be a node
    // of its own.
    bool isObstacle = false;
    // Template elements that go wherever it goes: flames, lights.
    std::vector<XmlElement> attachments;
};

class PropLibrary {
public:
    static constexpr int kLitMaterial = 0;
    static constexpr int kGlowMaterial = 1;

    // Reads every file of a folder.
    PropLibrary(PackJob& job, const std::string& folder);

    // The props that an element's attribute `prop` names.
    std::vector<const Prop*> NamedBy(const XmlElement& element) const;
    const std::map<std::string, Prop>& All() const { return props_; }

    // A model without nodes that has the two materials.
    static GlbModel EmptyModel();
    static GlbModel ModelOf(const Prop& prop);

private:
    void Read(const XmlElement& element);

    std::map<std::string, Prop> props_;
};

// Appends a moved copy whose colours are multiplied by `tint`. The transform may not mirror or shear.
void AppendMesh(MeshData& to, const MeshData& from, const Mat4& transform, Vec3 tint = kOne);

}  // namespace halcyra
