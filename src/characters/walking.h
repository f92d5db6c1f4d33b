// Turning and path steps that the controller and the brains share.
#pragma once

#include "base/math.h"
#include "engine/navigation/nav_mesh.h"

namespace halcyra {

class Node;

// The tables give lengths in tenths of a world unit, and most times in milliseconds.
constexpr float FromTenths(float tenths) {
    return tenths * 0.1f;
}
constexpr float FromMilliseconds(float milliseconds) {
    return milliseconds * 0.001f;
}

// Where someone who is brought up to a body stands, on the ground plane (x, z): a step to its right as the camera
// sees them, so that neither hides the other. A wider body (its row's width in units) takes him further off and turns
// him nearer the camera, so that the body stands behind him towards the picture's middle rather than out at its side,
// under the panels there. Seen from the camera that follows him, which looks down, the further in front of a body he
// stands the higher its top shows: for a tall body (its height in units), whose top would show under the HUD's top
// row, he stands less far in front of it, as far to its side as before, and further to its side where that would take
// him into a wide body's reach (about twice its width from its middle, and his own breadth).
Vec2 BesideBody(Vec2 body, float width, float height = 0);
// Whether someone who stands at `someone` and a body at `body` (its row `width` wide) hide one another as the camera
// sees them: he stands no further off it than a step beyond where BesideBody puts him, in front of it or behind it,
// less than the two bodies' breadth to its side.
bool InLineWithBody(Vec3 body, float width, Vec3 someone);
// Where the instant move puts someone beside a body at `body` (at his own ground height): where BesideBody puts him
// for the body's height. Where that is off `mesh`, he stands at the first point on it on the way back to where
// BesideBody puts him without the height, or else there. `mesh` is that of the body's map, null when it is not at hand.
Vec3 LandingBeside(Vec3 body, float width, float height, const NavMesh* mesh);
// The way from a body out to where BesideBody puts someone, on the ground plane, of length one; `onTheLeft` mirrors it
// as the camera sees them.
Vec2 BesideDirection(float width, bool onTheLeft = false);

// A walk up to someone comes in from his side as the camera sees them, so that the walker ends beside him rather than
// between him and the camera, or behind him. The way still ends on him, and the walk ends by the arrival rule. Where
// the plain way already comes in from a side, where neither side is open ground, or where a side is reached only by a
// long way round (behind a wall or a counter), the plain way is kept.
// `plain` is the way to `body`, whose row is `width` wide; the walk ends `arrivalDistance` off it.
NavPath ComingInFromTheSide(NavPath plain, Vec3 body, float width, float arrivalDistance, NavAreas area);

// On the ground plane, by at most that many degrees. A direction without a level part changes nothing.
void TurnTo(Node& node, Vec3 direction, float maxDegrees = 360);
// The point `gap` short of `goal` on the way from `from`, on the navigation mesh when that is near.
Vec3 PointShortOf(Vec3 goal, Vec3 from, float gap);
// Moves the node `distance` along the path to `goal`, and turns it to the leg that it is on. False without a path.
bool StepTowards(Node& node, Vec3 goal, float distance, float maxDegrees);

}  // namespace halcyra
