// A stream of the remoting binary format parsed into plain objects, before any of them is taken for a table record.
#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "base/files.h"
#include "data/tables/files/nrbf.h"

namespace halcyra::nrbf {

struct Class {
    struct Member {
        std::string_view name;
        // Nothing for a member that is an object.
        std::optional<Primitive> primitive;

        bool operator==(const Member&) const = default;
    };

    std::string_view name;
    std::vector<Member> members;
};

struct Object {
    enum class Kind { Instance, Array, String };
    static constexpr int32_t kNullId = 0;

    Kind kind = Kind::Instance;
    const Class* type = nullptr;
    // For each member or item, the bits of its primitive or the id of its object.
    std::vector<int32_t> values;
    std::string_view text;
};

// Its texts point into the parsed bytes.
struct Graph {
    int32_t rootId = 0;
    std::deque<Class> classes;
    std::unordered_map<int32_t, Object> objects;
};

// Throws for a damaged stream and for records that table files never hold.
Graph ParseGraph(ByteView bytes);

}  // namespace halcyra::nrbf
