// What a component implements to be drawn as part of the interface, in its node's turn.
#pragma once

namespace halcyra {

class Painter;

class Paintable {
public:
    // The painter starts out in the node's space.
    virtual void Paint(Painter& painter) = 0;

protected:
    ~Paintable() = default;
};

}  // namespace halcyra
