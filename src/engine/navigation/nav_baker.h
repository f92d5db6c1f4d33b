// Turns the solid triangles of a map into the file that NavMesh reads.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"

namespace halcyra {

struct NavBakeSettings {
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    float agentRadius = 0.5f;
    float agentHeight = 1.8f;
    float maxStep = 0.5f;
    float maxSlopeDegrees = 45;
    // How far, in cells, an outline may stray from the cells that can be walked on. It cuts the corners of a hole by
    // up to this much, which brings the edge round a post nearer to it than the agent's radius.
    float outlineError = 1.3f;
};

// Triangles of one kind of ground, three corners for each.
struct NavBakeSource {
    std::vector<Vec3> corners;
    // Empty for things that stand in the way and cannot be walked on.
    std::string area = "Walkable";
};

// Throws an Error when nothing can be walked on.
std::string BakeNavMesh(const std::vector<NavBakeSource>& sources, const NavBakeSettings& settings = {});

}  // namespace halcyra
