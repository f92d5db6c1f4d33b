// A flat shape as closed polygons, and the ways to make one: geometry, path data and the glyphs of a font.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace halcyra {

// x runs to the right and y downwards.
class Outline {
public:
    using Contour = std::vector<glm::vec2>;

    // The next three are centred on the origin. `cut` corners are straight and not round.
    static Outline Rectangle(glm::vec2 size, float radius, bool cut);
    static Outline Ellipse(glm::vec2 size);
    // A point looks up. With `waist` below 1 it is a star.
    static Outline Polygon(glm::vec2 size, int points, float waist);
    // Reads the SVG commands M, L, H, V, Q, C and Z, and "O x y radius" for a circle. Overlaps are holes.
    static Outline FromPath(std::string_view data);

    void MoveTo(glm::vec2 point);
    void LineTo(glm::vec2 point);
    void CurveTo(glm::vec2 control, glm::vec2 end);
    void CurveTo(glm::vec2 first, glm::vec2 second, glm::vec2 end);

    void Move(glm::vec2 offset);
    void Scale(glm::vec2 factor);
    void Rotate(float degreesClockwise);

    const std::vector<Contour>& Contours() const { return contours_; }
    bool OverlapsAreHoles() const { return overlapsAreHoles_; }
    glm::vec2 Min() const;
    glm::vec2 Max() const;

private:
    void AddArc(glm::vec2 centre, glm::vec2 radius, float fromDegrees, float toDegrees, int steps);
    glm::vec2 Pen() const;

    std::vector<Contour> contours_;
    bool overlapsAreHoles_ = false;
};

}  // namespace halcyra
