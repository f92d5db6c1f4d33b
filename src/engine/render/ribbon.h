// Bands that always face the camera: a line through given points, and the trail that a moving node leaves.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace halcyra {

// The texture's u runs from the first point to the last.
class Ribbon : public Renderer {
public:
    static void Describe(Type<Ribbon>& type);

    // At the first point and at the last, in world units.
    Vec2 width{0.3f};
    Color color = kWhite;
    // Multiplies `color` at the last point.
    Color endTint = kWhite;

protected:
    Ribbon() : Renderer(shaders::kEffectAdditive) {}

    void AddBand(DrawList& list, const std::vector<Vec3>& worldPoints);

private:
    Mesh mesh_;
};

class LineStrip : public Ribbon {
public:
    static void Describe(Type<LineStrip>& type);

    void Collect(DrawList& list) override;

    std::vector<Vec3> points;
    // Otherwise the points are in the node's space.
    bool inWorld = true;
};

// Its first point is the node. It is emptied when hidden.
class Trail : public Ribbon {
public:
    static void Describe(Type<Trail>& type);

    void Clear() { marks_.clear(); }
    void Collect(DrawList& list) override;

    // How long a place stays part of the trail.
    float seconds = 0.3f;

protected:
    void OnHide() override;
    void LateUpdate() override;

private:
    struct Mark {
        Vec3 place;
        double time;
    };

    // The newest first.
    std::deque<Mark> marks_;
};

}  // namespace halcyra
