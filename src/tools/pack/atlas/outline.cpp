/*
 * Builds shapes as contours of straight lines, from geometry, from path text or point by point.
 * Curves and arcs are cut into short lines as they are added, so moving, scaling, turning and
 * measuring merely walk over points. New points go to the last contour, whose last point serves as
 * the pen, so a contour has to be opened before a line, curve or arc is added. A contour counts as
 * closed without a closing point.
 */
#include "tools/pack/atlas/outline.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "base/error.h"

namespace halcyra {
namespace {

constexpr int kCurveSteps = 12;
// Each piece spans 3.75 degrees and strays from the true circle by about 0.05% of the radius, or
// 0.05 pixels at a radius of 100.
constexpr int kCircleSteps = 96;

class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    bool AtEnd() {
        SkipSeparators();
        return rest_.empty();
    }

    // A command may be left out when it repeats; further points after a move are lines.
    char Command() {
        // AtEnd has to be called first: it skips the separators and tells whether a character is
        // left for front().
        if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
            command_ = rest_.front();
            rest_.remove_prefix(1);
        } else if (command_ == 'M') {
            command_ = 'L';
        } else if (command_ == 'Z') {
            // Z reads no numbers, so repeating it would never use up the text. As command_ starts
            // out as Z, text that begins with a number ends here too.
            throw Error("the path lacks a command");
        }
        return command_;
    }

    float Number() {
        // from_chars does not skip leading blanks itself. It stops at a sign within the text, so
        // "10-5" reads as 10 and then -5.
        SkipSeparators();
        float value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) {
            throw Error("the path lacks a number before \"" + std::string(rest_) + "\"");
        }
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    glm::vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    // With nothing but separators left the search gives npos, which the minimum turns into the
    // whole rest.
    void SkipSeparators() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n\t"), rest_.size())); }

    std::string_view rest_;
    char command_ = 'Z';
};

// As y runs downwards, growing angles turn clockwise: 0 is right and 90 is down.
glm::vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

Outline Outline::Rectangle(glm::vec2 size, float radius, bool cut) {
    // A larger radius would push the arcs' centres past each other. A size of 20 by 10 with radius
    // 8 gets radius 5, and centres at x = 5 and -5, y = 0.
    radius = std::min(radius, std::min(size.x, size.y) / 2);
    const glm::vec2 corner = size / 2.0f - radius;
    // A single step gives just the two ends of the arc, and so a straight cut.
    const int steps = cut ? 1 : kCurveSteps;
    Outline outline;
    outline.contours_.emplace_back();
    outline.AddArc({corner.x, corner.y}, glm::vec2(radius), 0, 90, steps);
    outline.AddArc({-corner.x, corner.y}, glm::vec2(radius), 90, 180, steps);
    outline.AddArc({-corner.x, -corner.y}, glm::vec2(radius), 180, 270, steps);
    outline.AddArc({corner.x, -corner.y}, glm::vec2(radius), 270, 360, steps);
    return outline;
}

Outline Outline::Ellipse(glm::vec2 size) {
    return Polygon(size, kCircleSteps, 1);
}

// The tips lie on the ellipse that fits `size`, the first at -90 degrees. With 5 points the step
// is 72, so a star has tips at -90 and -18 and an inner point between them at -54.
Outline Outline::Polygon(glm::vec2 size, int points, float waist) {
    Outline outline;
    Contour& contour = outline.contours_.emplace_back();
    const float step = 360.0f / static_cast<float>(points);
    for (int i = 0; i < points; ++i) {
        const float angle = static_cast<float>(i) * step - 90;
        contour.push_back(Direction(angle) * size / 2.0f);
        if (waist < 1) {
            contour.push_back(Direction(angle + step / 2) * size / 2.0f * waist);
        }
    }
    return outline;
}

Outline Outline::FromPath(std::string_view data) {
    Outline outline;
    outline.overlapsAreHoles_ = true;
    // Each round uses up a letter or some numbers. "M 0 0 10 0 10 5 Z" moves once, then draws two
    // lines under the implied L.
    for (PathReader path(data); !path.AtEnd();) {
        switch (const char command = path.Command()) {
            case 'M': outline.MoveTo(path.Point()); break;
            case 'L': outline.LineTo(path.Point()); break;
            case 'H': outline.LineTo({path.Number(), outline.Pen().y}); break;
            case 'V': outline.LineTo({outline.Pen().x, path.Number()}); break;
            case 'Q': {
                // Read into a variable first, as C++ leaves the order in which function arguments
                // are evaluated open.
                const glm::vec2 control = path.Point();
                outline.CurveTo(control, path.Point());
                break;
            }
            case 'C': {
                const glm::vec2 first = path.Point();
                const glm::vec2 second = path.Point();
                outline.CurveTo(first, second, path.Point());
                break;
            }
            case 'O': {
                const glm::vec2 centre = path.Point();
                outline.contours_.emplace_back();
                outline.AddArc(centre, glm::vec2(path.Number()), 0, 360, kCircleSteps);
                break;
            }
            case 'Z': break;
            default: throw Error(std::string("unknown path command ") + command);
        }
    }
    return outline;
}

void Outline::MoveTo(glm::vec2 point) {
    contours_.push_back({point});
}

void Outline::LineTo(glm::vec2 point) {
    // Called for its check alone: it throws when no contour has been opened.
    Pen();
    contours_.back().push_back(point);
}

void Outline::CurveTo(glm::vec2 control, glm::vec2 end) {
    constexpr float kTwoThirds = 2.0f / 3.0f;
    // The same curve in cubic form has its control points two thirds of the way from each end to
    // the single one.
    CurveTo(glm::mix(Pen(), control, kTwoThirds), glm::mix(end, control, kTwoThirds), end);
}

void Outline::CurveTo(glm::vec2 first, glm::vec2 second, glm::vec2 end) {
    // Copied before the loop, because LineTo moves the pen at each step. The start is already in
    // the contour, so the steps count from 1, and the last one, with u = 0, lands on `end`.
    const glm::vec2 start = Pen();
    for (int step = 1; step <= kCurveSteps; ++step) {
        const float t = static_cast<float>(step) / kCurveSteps;
        const float u = 1 - t;
        LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
    }
}

void Outline::Move(glm::vec2 offset) {
    for (Contour& contour : contours_) {
        for (glm::vec2& point : contour) {
            point += offset;
        }
    }
}

void Outline::Scale(glm::vec2 factor) {
    for (Contour& contour : contours_) {
        for (glm::vec2& point : contour) {
            point *= factor;
        }
    }
}

void Outline::Rotate(float degreesClockwise) {
    const glm::vec2 turn = Direction(degreesClockwise);
    for (Contour& contour : contours_) {
        for (glm::vec2& point : contour) {
            point = {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
        }
    }
}

glm::vec2 Outline::Min() const {
    // Without points this stays at the largest float, and Max at the lowest, so Min then exceeds
    // Max.
    glm::vec2 least(std::numeric_limits<float>::max());
    for (const Contour& contour : contours_) {
        for (const glm::vec2& point : contour) {
            least = glm::min(least, point);
        }
    }
    return least;
}

glm::vec2 Outline::Max() const {
    glm::vec2 most(std::numeric_limits<float>::lowest());
    for (const Contour& contour : contours_) {
        for (const glm::vec2& point : contour) {
            most = glm::max(most, point);
        }
    }
    return most;
}

// Adds steps + 1 points, both ends included, to a contour the caller has opened.
void Outline::AddArc(glm::vec2 centre, glm::vec2 radius, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        contours_.back().push_back(centre + radius * Direction(glm::mix(fromDegrees, toDegrees, share)));
    }
}

glm::vec2 Outline::Pen() const {
    if (contours_.empty()) {
        throw Error("a path has to start with M");
    }
    return contours_.back().back();
}

}  // namespace halcyra
