/*
 * Copies its node's mesh in each late update and stretches a line from each vertex along its
 * normal; the lines are child nodes, kept and reused between frames.
 */
#include "tools/diagnostics/mesh_debugger.h"

#include "engine/render/ribbon.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/node.h"

namespace halcyra {
namespace {

constexpr float kLineWidth = 0.02f;
const Color kLineColor{0.3f, 0.9f, 1, 1};

}  // namespace

HALCYRA_COMPONENT(MeshDebugger);

void MeshDebugger::Describe(Type<MeshDebugger>& type) {
    type.Field("vertices", &MeshDebugger::vertices);
    type.Field("normals", &MeshDebugger::normals);
}

void MeshDebugger::OnStart() {
    CopyMesh();
}

void MeshDebugger::LateUpdate() {
    CopyMesh();
    DrawNormals();
}

void MeshDebugger::CopyMesh() {
    const Ref<StaticMesh> shown = GetNode().Get<StaticMesh>();
    if (!shown || !shown->mesh) {
        // Empty copies make DrawNormals hide the lines, so nothing stale stays when the mesh is
        // gone.
        vertices.clear();
        normals.clear();
        return;
    }
    vertices.clear();
    normals.clear();
    for (const Vertex& vertex : shown->mesh->Vertices()) {
        vertices.push_back(vertex.position);
        normals.push_back(vertex.normal);
    }
}

void MeshDebugger::DrawNormals() {
    const Node& node = GetNode();
    const Quat rotation = node.Rotation();
    // The pool only grows. If 100 lines exist and the mesh now has 80 vertices, the last 20 are
    // switched off below and wait for reuse.
    while (lines_.size() < vertices.size()) {
        const Ref<LineStrip> line = Node::Create("Normal", Ref<Node>(&GetNode()))->Add<LineStrip>();
        line->width = Vec2(kLineWidth);
        line->color = kLineColor;
        lines_.push_back(line);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        // Skips a line whose node has been destroyed elsewhere; its slot stays empty.
        if (!lines_[i]) continue;
        lines_[i]->GetNode().SetActive(i < vertices.size());
        if (i >= vertices.size()) continue;
        // The world rotation alone, so that the node's scale does not lengthen a unit normal.
        const Vec3 from = node.ToWorld(vertices[i]);
        lines_[i]->points = {from, from + rotation * normals[i]};
    }
}

}  // namespace halcyra
