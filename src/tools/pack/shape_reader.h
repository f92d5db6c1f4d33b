// Reads solids from XML (see docs/models.md):
//
//     <Group at="0 1 0" color="8a5a32" mirror="true">
//       <Box size="1 2 1" taper="0.5"/>  <Ball size="0.4" at="0 1.2 0" smooth="60"/>
//     </Group>
#pragma once

#include <functional>

#include "base/xml.h"
#include "tools/pack/mesh_builder.h"

namespace halcyra {

// What a group hands down to the shapes inside it.
struct ShapeContext {
    SolidStyle style;
    // Multiplies the number of sides of round shapes.
    float detail = 1;
    // Inside the second half of a `mirror`.
    bool mirrored = false;
    // Attributes that mean something only to the caller.
    std::string bone;
    std::string bottomBone;
    std::string material;
};

using ShapeSink = std::function<void(const Solid& solid, const ShapeContext& context, const XmlElement& element)>;

// Group, Box, Ball, Lathe, Tube or Slab.
bool IsShape(const XmlElement& element);
// Hands every solid of a shape or group to the sink. Throws an Error with file and line.
void ReadShape(const XmlElement& element, const ShapeContext& context, const ShapeSink& sink);
// The same into one unskinned mesh.
void AddShape(MeshData& mesh, const XmlElement& element, const ShapeContext& context = {});

}  // namespace halcyra
