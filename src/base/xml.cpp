/*
 * Turns XML text into a tree of elements that know their file and line, and writes such a tree
 * back. BindXml then fills a C++ record from an element: attributes are parsed into fields, and
 * child elements descend into nested records or new list entries. Text that does not parse or does
 * not match the record is thrown as an Error that carries its place. Binding writes as it goes, so
 * fields set before a fault keep their new values.
 */
#include "base/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "base/files.h"

namespace halcyra {
namespace {

constexpr int kDeepestNesting = 200;

// Copies the library's tree. Elements come in document order, so lines are counted in one pass.
class TreeReader {
public:
    TreeReader(std::string_view text, std::string_view file)
        : text_(text), file_(std::make_shared<const std::string>(file)) {}

    int LineAt(ptrdiff_t offset) {
        const size_t end = std::clamp<size_t>(std::max<ptrdiff_t>(offset, 0), counted_, text_.size());
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + end, '\n'));
        counted_ = end;
        return line_;
    }

    XmlElement Read(pugi::xml_node node, int depth) {
        // The line is taken before the children are read, since their offsets lie further on and
        // would move the count past this element.
        XmlElement element{.name = node.name(), .file = file_, .line = LineAt(node.offset_debug())};
        // Read calls itself for each level, so this bounds the stack used. The root has depth 0,
        // so 201 levels pass.
        if (depth > kDeepestNesting) throw element.Fault("elements are nested too deep");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Read(child, depth + 1));
            } else {
                // Pieces of text around children are joined: "a<b/>c" gives "ac".
                element.text += child.value();
            }
        }
        return element;
    }

private:
    std::string_view text_;
    std::shared_ptr<const std::string> file_;
    size_t counted_ = 0;
    int line_ = 1;
};

void Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()) = value.c_str();
    }
    // Text goes before the children, so "a<b/>c" comes back as "ac<b/>".
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) {
        Append(node, child);
    }
}

const FieldInfo& FieldFor(const XmlElement& place, const TypeInfo& type, const std::string& name) {
    const FieldInfo* field = type.FindField(name);
    // Tried second, so an exact name wins; "Width" then finds `width`.
    if (!field) field = type.FindField(ToLower(name.substr(0, 1)) + name.substr(1));
    // An internal field is reported just like a missing one.
    if (!field || field->internal) throw place.Fault(fmt::format("{} has no field '{}'", type.Name(), name));
    return *field;
}

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

void XmlElement::Set(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(attribute), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void XmlElement::SetIfAbsent(std::string_view attribute, std::string value) {
    if (!Has(attribute)) Set(attribute, std::move(value));
}

std::optional<std::string> XmlElement::Take(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (found == attributes.end()) return std::nullopt;
    // Moved out first, because erasing destroys the attribute.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

// Keeps the file and line, so a fault in the new element points at the one it came from. Text and
// children are not carried over.
XmlElement XmlElement::Derive(std::string elementName, std::vector<XmlAttribute> elementAttributes) const {
    return {.name = std::move(elementName), .attributes = std::move(elementAttributes), .file = file, .line = line};
}

Error XmlElement::Fault(std::string_view problem) const {
    return Error::At(file ? *file : "(no file)", line, problem);
}

void XmlElement::ReadAttribute(std::string_view attribute, const ValueType& type, void* value) const {
    const std::string* written = Find(attribute);
    if (!written) throw Fault(fmt::format("<{}> needs the attribute '{}'", name, attribute));
    // A type without a text form ends in the same fault as a wrong text.
    if (!type.parse || !type.parse(value, *written)) {
        throw Fault(fmt::format("{}=\"{}\" is no {}", attribute, *written, type.name()));
    }
}

XmlElement ParseXml(std::string_view text, std::string_view file) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    TreeReader reader(text, file);
    // The reader exists before this check because it turns the library's byte offset into a line.
    if (!result) throw Error::At(file, reader.LineAt(result.offset), result.description());
    return reader.Read(document.document_element(), 0);
}

XmlElement ReadXmlFile(const std::filesystem::path& file) {
    return ParseXml(ReadTextFile(file), file.string());
}

std::string WriteXml(const XmlElement& root) {
    pugi::xml_document document;
    Append(document, root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

void BindXml(const XmlElement& element, const TypeInfo& type, void* record) {
    for (const XmlAttribute& attribute : element.attributes) {
        const FieldInfo& field = FieldFor(element, type, attribute.name);
        element.ReadAttribute(attribute.name, *field.type, field.In(record));
    }
    for (const XmlElement& child : element.children) {
        const FieldInfo& field = FieldFor(child, type, child.name);
        const ListOperations* list = field.type->list;
        // For a list, each child stands for one entry, so repeating an element appends another
        // after those already there.
        const ValueType& held = list ? *list->element : *field.type;
        // A value that is no record has to come from an attribute.
        if (!held.record) throw child.Fault(fmt::format("'{}' is written as an attribute", field.name));
        // The entry is filled completely before the next child can grow the list and move it.
        BindXml(child, held.record(), list ? list->Append(field.In(record)) : field.In(record));
    }
}

}  // namespace halcyra
