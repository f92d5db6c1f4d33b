/*
 * Gives each object a cell holding its id, which a `Ref` compares with its own copy. Expiring
 * zeroes the cell and frees it for reuse under a higher id, so old links stay empty.
 */
#include "engine/scene/ref.h"

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {
namespace {

struct Cells {
    // A deque, because appending to it leaves the addresses of its elements valid.
    std::deque<uint64_t> all;
    std::vector<uint64_t*> spare;
    uint64_t lastId = 0;
};

Cells& TheCells() {
    // Never destroyed: static Refs outlive everything else.
    static auto* cells = new Cells;
    return *cells;
}

}  // namespace

Object::Object() {
    Cells& cells = TheCells();
    if (cells.spare.empty()) cells.spare.push_back(&cells.all.emplace_back());
    cell_ = cells.spare.back();
    cells.spare.pop_back();
    *cell_ = id_ = ++cells.lastId;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A second call must stop here: the cell may already hold another object's id.
    if (!Alive()) return;
    *cell_ = 0;
    TheCells().spare.push_back(cell_);
}

Object* LinkOperations::Fit(Object& object) const {
    if (accepts(object)) return &object;
    auto* component = dynamic_cast<Component*>(&object);
    Node& node = component ? component->GetNode() : static_cast<Node&>(object);
    if (accepts(node)) return &node;
    for (Component* candidate : node.Components()) {
        if (accepts(*candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace halcyra
