/*
 * Rebuilds a table from its stored object graph. ParseGraph turns the bytes into objects that
 * refer to each other by id, and GraphReader then walks our type descriptions from the root,
 * taking the matching objects out of the graph and filling the fields. Before a class's values are
 * used, Check compares its name and members with ours, and the later indexing relies on that. Any
 * mismatch throws, and the half-filled table is dropped with the exception.
 */
#include <cstring>

#include "base/error.h"
#include "data/tables/files/binary_form.h"
#include "data/tables/files/nrbf_graph.h"
#include "data/tables/table_catalog.h"

namespace halcyra::TXGameTable {
namespace {

using namespace nrbf;

// One stored string may be referred to any number of times, so the copies need a bound of their own.
constexpr size_t kMaxTextBytes = size_t{256} << 20;

// Walks our own description, not the file's, so the depth is that of the table classes.
class GraphReader {
public:
    explicit GraphReader(Graph graph) : graph_(std::move(graph)) {}

    std::unique_ptr<XML_Base> Read() {
        const Object root = Take(graph_.rootId, Object::Kind::Instance);
        // The root's class name picks the table type, so the caller need not know which table the
        // bytes hold.
        const auto kind =
            FindRow(AllTables(), [&](const TableKind& table) { return FullName(table.describe()) == root.type->name; });
        if (!kind) throw Error(Format("{0} is not a table", root.type->name));

        std::unique_ptr<XML_Base> table = kind->make();
        // The cast to void* gives the address of the whole object rather than of its XML_Base
        // part, which is what the field offsets in TypeInfo count from.
        ReadRecord(root, kind->describe(), dynamic_cast<void*>(table.get()));
        // Check adds an entry for each stored class the walk meets, so a difference in count means
        // the file declares a class that no field led to.
        if (checkedClasses_.size() != graph_.classes.size()) throw Error("a class that is no part of the table");
        return table;
    }

private:
    void ReadRecord(const Object& object, const TypeInfo& type, void* record) {
        Check(object, &type, [&] { return DescribeRecord(type); });
        const std::span<const int32_t> values = graph_.ValuesOf(object);
        for (size_t i = 0; i < values.size(); ++i) {
            // Pairing by position holds because Check has just found the same members in the same
            // order.
            const FieldInfo& field = type.Fields()[i];
            ReadMember(values[i], *field.type, field.In(record));
        }
    }

    void ReadMember(int32_t stored, const ValueType& type, void* value) {
        // Handled apart from the other primitives, so that any nonzero value becomes true instead
        // of being copied into a bool as a raw byte.
        if (type.kind == ValueKind::Bool) {
            *static_cast<bool*>(value) = stored != 0;
        } else if (const auto primitive = PrimitiveOf(type)) {
            // Copies only as many bytes as the field holds; a uint8_t gets the first byte of the
            // stored int32.
            std::memcpy(value, &stored, SizeOf(*primitive));
        } else if (stored == Object::kNullId) {
            // A null reference leaves the field at its default, such as an empty string or list.
            return;
        } else if (type.kind == ValueKind::Text) {
            *static_cast<std::string*>(value) = TextOf(stored);
        } else if (type.kind == ValueKind::Enum) {
            ReadEnum(Take(stored, Object::Kind::Instance), type, value);
        } else {
            ReadList(Take(stored, Object::Kind::Instance), type, value);
        }
    }

    void ReadEnum(const Object& object, const ValueType& type, void* value) {
        Check(object, &type, [&] { return Layout{FullName(type), {{kEnumValue, Primitive::Int32}}}; });
        type.enumeration->set(value, graph_.ValuesOf(object)[0]);
    }

    void ReadList(const Object& object, const ValueType& type, void* list) {
        Check(object, &type, [&] {
            return Layout{FullName(type),
                          {{kListItems, {}}, {kListSize, Primitive::Int32}, {kListVersion, Primitive::Int32}}};
        });
        const std::span<const int32_t> members = graph_.ValuesOf(object);
        const Object items = Take(members[0], Object::Kind::Array);
        const std::span<const int32_t> itemIds = graph_.ValuesOf(items);
        // A negative count turns into a huge size_t here and fails the next test.
        const auto size = static_cast<size_t>(members[1]);
        // The array may be longer than the list, as spare capacity would make it; items past the
        // size are not read.
        if (size > itemIds.size()) throw Error("a list longer than its array");
        for (size_t i = 0; i < size; ++i) {
            // A null or repeated row id throws here, so every row of the list is an object of its
            // own.
            const Object row = Take(itemIds[i], Object::Kind::Instance);
            ReadRecord(row, type.list->element->record(), type.list->Append(list));
        }
    }

    struct Layout {
        std::string name;
        std::vector<Class::Member> members;
    };

    static Layout DescribeRecord(const TypeInfo& type) {
        Layout layout{FullName(type), {}};
        for (const FieldInfo& field : type.Fields()) layout.members.push_back({field.name, PrimitiveOf(*field.type)});
        return layout;
    }

    // Each stored class is compared once with the type of ours that it stands for.
    void Check(const Object& object, const void* ourType, const auto& describe) {
        // The entry starts out null on first sight, so the layout is built and compared once and
        // not again for each row.
        const void*& checkedFor = checkedClasses_[object.type];
        if (checkedFor == ourType) return;
        const Layout expected = describe();
        if (object.type->name != expected.name) {
            throw Error(Format("{0} stands where {1} belongs", object.type->name, expected.name));
        }
        if (object.type->members != expected.members)
            throw Error(expected.name + " has other columns; convert it again");
        checkedFor = ourType;
    }

    // Taking an object out of the graph rules out cycles and shared rows.
    Object Take(int32_t id, Object::Kind kind) {
        Object object = std::move(Find(id, kind));
        // A second reference to the same id finds nothing and throws.
        graph_.objects.Remove(id);
        return object;
    }

    // Strings stay in the graph, unlike rows, because several fields may refer to one. Each use
    // counts towards the bound: a text of 1 MiB can be used 256 times, and the next use throws.
    std::string_view TextOf(int32_t id) {
        const std::string_view text = Find(id, Object::Kind::String).text;
        textBytes_ += text.size();
        if (textBytes_ > kMaxTextBytes) throw Error("too much text");
        return text;
    }

    Object& Find(int32_t id, Object::Kind kind) {
        Object* found = graph_.objects.Find(id);
        if (!found || found->kind != kind) throw Error(Format("bad reference {0}", id));
        return *found;
    }

    Graph graph_;
    std::unordered_map<const Class*, const void*> checkedClasses_;
    size_t textBytes_ = 0;
};

}  // namespace

std::unique_ptr<XML_Base> ReadBinaryTable(ByteView bytes) {
    return GraphReader(ParseGraph(bytes)).Read();
}

}  // namespace halcyra::TXGameTable
