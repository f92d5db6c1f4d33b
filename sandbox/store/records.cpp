#include "sandbox/store/records.h"

#include "base/log.h"

namespace halcyra::sandbox {
namespace {

constexpr std::string_view kRecordElement = "Record";
constexpr std::string_view kTypeAttribute = "_type";

std::string TextOf(const ValueType& type, const void* value) {
    switch (type.kind) {
        case ValueKind::Bool: return fmt::to_string(*static_cast<const bool*>(value));
        case ValueKind::Byte: return fmt::to_string(int{*static_cast<const uint8_t*>(value)});
        case ValueKind::Int32: return fmt::to_string(*static_cast<const int32_t*>(value));
        case ValueKind::Int64: return fmt::to_string(*static_cast<const int64_t*>(value));
        case ValueKind::Float: return fmt::to_string(*static_cast<const float*>(value));
        case ValueKind::Text: return *static_cast<const std::string*>(value);
        case ValueKind::Enum: return std::string(type.enumeration->info().NameOf(type.enumeration->get(value)));
        case ValueKind::List: {
            if (!type.list) throw Error("cannot save a " + type.name());
            const ListOperations& list = *type.list;
            std::vector<std::string> items(list.size(value));
            for (size_t i = 0; i < items.size(); ++i) items[i] = TextOf(*list.element, list.At(value, i));
            return Join(items, ",");
        }
        default:
            if (&type != &kValueType<Vec3>) throw Error("cannot save a " + type.name());
            const Vec3& vector = *static_cast<const Vec3*>(value);
            return fmt::format("{} {} {}", vector.x, vector.y, vector.z);
    }
}

}  // namespace

XmlElement RecordToXml(std::string name, const TypeInfo& type, const void* record) {
    XmlElement element{.name = std::move(name)};
    for (const FieldInfo& field : type.Fields()) {
        const void* value = field.In(record);
        const ListOperations* list = field.type->list;
        if (field.type->record) {
            element.children.push_back(RecordToXml(field.name, field.type->record(), value));
        } else if (list && list->element->record) {
            for (size_t i = 0; i < list->size(value); ++i) {
                element.children.push_back(RecordToXml(field.name, list->element->record(), list->At(value, i)));
            }
        } else {
            element.Set(field.name, TextOf(*field.type, value));
        }
    }
    return element;
}

void Records::SaveInto(XmlElement& parent) const {
    for (const auto& [typeName, entry] : entries_) {
        XmlElement element = entry.record ? RecordToXml({}, *entry.type, entry.record.get()) : entry.saved;
        element.name = kRecordElement;
        element.attributes.insert(element.attributes.begin(), {std::string(kTypeAttribute), typeName});
        parent.children.push_back(std::move(element));
    }
}

void Records::TakeFrom(XmlElement& parent) {
    for (XmlElement child : parent.children) {
        if (child.name != kRecordElement) continue;
        const std::string typeName = child.Take(kTypeAttribute).value_or("");
        entries_[typeName].saved = std::move(child);
    }
    std::erase_if(parent.children, [](const XmlElement& child) { return child.name == kRecordElement; });
}

bool Records::Restore(Entry& entry, const TypeInfo& type, void* record) {
    entry.type = &type;
    try {
        BindXml(entry.saved, type, record);
        return true;
    } catch (const Error& error) {
        LogWarning("The saved {} no longer fits and starts afresh: {}", type.Name(), error.what());
        return false;
    }
}

}  // namespace halcyra::sandbox
