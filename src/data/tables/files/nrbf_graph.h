// A stream of the remoting binary format parsed into plain objects, before any of them is taken for a table record.
#pragma once

#include <deque>
#include <span>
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
    // For each member or item, the bits of its primitive or the id of its object: they lie in the graph's values, all
    // of the objects' in one buffer, which spares an allocation for each object.
    uint32_t firstValue = 0;
    uint32_t valueCount = 0;
    std::string_view text;
};

// The objects of a stream by id. A table file numbers its objects from 1 with few gaps, so most are found by index in
// a table whose length the stream's own length bounds; any other id is found by hash.
class ObjectTable {
public:
    explicit ObjectTable(size_t streamBytes = 0);

    // Null for an id that is not, or no longer, in the table.
    Object* Find(int32_t id);
    // Throws for an id that is in use already. The object keeps its place while others are added.
    Object& Add(int32_t id);
    void Remove(int32_t id);

private:
    std::optional<size_t> DenseSlot(int32_t id) const;

    std::deque<Object> objects_;
    // For each small id, its object's place in objects_ plus one, or 0.
    std::vector<uint32_t> dense_;
    size_t denseLimit_;
    std::unordered_map<int32_t, Object*> sparse_;
};

// Its texts point into the parsed bytes.
struct Graph {
    std::span<const int32_t> ValuesOf(const Object& object) const {
        return std::span(values).subspan(object.firstValue, object.valueCount);
    }

    int32_t rootId = 0;
    std::deque<Class> classes;
    ObjectTable objects;
    std::vector<int32_t> values;
};

// Throws for a damaged stream and for records that table files never hold.
Graph ParseGraph(ByteView bytes);

}  // namespace halcyra::nrbf
