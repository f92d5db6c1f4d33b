// An XML document as a plain tree of elements, each of which knows where it was written.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"
#include "base/error.h"

namespace halcyra {

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    // The text directly inside the element.
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    // Null when absent.
    const std::string* Find(std::string_view attribute) const;
    const XmlElement* FindChild(std::string_view childName) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }

    // These throw, with file and line, for a value of the wrong form; `Require` also for a missing one.
    template <class V>
    V Get(std::string_view attribute, V absent) const {
        return Has(attribute) ? Require<V>(attribute) : absent;
    }
    std::string Get(std::string_view attribute, const char* absent = "") const {
        return Get<std::string>(attribute, absent);
    }
    template <class V = std::string>
    V Require(std::string_view attribute) const {
        V value{};
        ReadAttribute(attribute, kValueType<V>, &value);
        return value;
    }

    void Set(std::string_view attribute, std::string value);
    void SetIfAbsent(std::string_view attribute, std::string value);
    // Removes the attribute and gives its value.
    std::optional<std::string> Take(std::string_view attribute);
    // A new element that reports this one's place in errors.
    XmlElement Derive(std::string elementName, std::vector<XmlAttribute> elementAttributes = {}) const;

    // throw element.Fault("...")
    Error Fault(std::string_view problem) const;

    // Parses an attribute into a value of the given type.
    void ReadAttribute(std::string_view attribute, const ValueType& type, void* value) const;
};

// Gives the root element. Throws for text that is ill-formed or nested absurdly deep.
XmlElement ParseXml(std::string_view text, std::string_view file);
XmlElement ReadXmlFile(const std::filesystem::path& file);
std::string WriteXml(const XmlElement& root);

void BindXml(const XmlElement& element, const TypeInfo& type, void* record);

// Fills a described record. Attributes set the fields of their names; a child element fills the record field, or
// appends to the list field, of its name (the first letter's case aside). Anything unknown is an error.
template <class T>
T BindXml(const XmlElement& element, T record = {}) {
    BindXml(element, TypeOf<T>(), &record);
    return record;
}

}  // namespace halcyra
