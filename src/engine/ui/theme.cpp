// Rewrites the interface's template vocabulary (styles, named colours, the theme's elements) into plain components.

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/definitions.h"

namespace halcyra {
namespace {

constexpr std::string_view kThemePath = "UI/Theme.xml";
constexpr int kDeepestDefinition = 16;

// Written as children of a widget, these are components of the widget's own node.
bool IsAttachment(std::string_view name) {
    return name.ends_with("Tween") || name == "Typewriter" || name == "WorldFollower";
}

void SplitSize(XmlElement& element) {
    const std::optional<std::string> size = element.Take("size");
    if (!size) return;
    const std::vector<std::string> extents = SplitWords(*size);
    if (extents.empty() || extents.size() > 2) throw element.Fault("a size is one or two extents");
    element.SetIfAbsent("width", extents.front());
    element.SetIfAbsent("height", extents.back());
}

// "x y" will do for a place in the interface.
void AddDepth(XmlElement& element, std::string_view attribute, std::string_view z) {
    if (SplitWords(element.Get(attribute)).size() == 2)
        element.Set(attribute, element.Get(attribute) + " " + std::string(z));
}

class Theme {
public:
    static constexpr Global<Theme> instance{};

    void Rewrite(XmlElement& element) {
        Load();
        if (!IsWidget(element.name) && !definitions_.Has(element.name)) return;
        const std::optional<std::string> subclass = element.Take("as");
        Expand(element);
        if (element.name == "Box") element.name = "Widget";
        if (subclass) element.name = *subclass;
        Finish(element);
    }

private:
    static bool IsWidget(const std::string& name);

    // Without the built-in resources there is no theme, only the plain widgets.
    void Load() {
        if (isLoaded_ || !Assets::instance.Existing()) return;
        const auto file = Assets::instance->Load<TextFile>(kThemePath);
        if (!file) return;
        isLoaded_ = true;
        const XmlElement theme = ParseXml(file->bytes, file->origin);
        definitions_.AddFrom(theme);
        for (XmlElement entry : theme.children) {
            const std::string name = entry.Take("name").value_or("");
            if (entry.name == "Color") colors_[name] = entry.Require("value");
            if (entry.name == "Style") styles_[name] = std::move(entry);
        }
    }

    // A definition whose root bears its own name, or is marked `plain`, means the component itself.
    void Expand(XmlElement& element) const {
        for (int depth = 0; depth < kDeepestDefinition; ++depth) {
            const std::string name = element.name;
            ApplyStyles(element);
            if (element.Take("plain") || !definitions_.Expand(element)) return;
            if (element.name == name) element.Set("plain", "true");
        }
        throw element.Fault("the theme defines this element in a circle");
    }

    // What the element says itself holds over its styles, and a later style over an earlier one.
    void ApplyStyles(XmlElement& element) const {
        SplitSize(element);
        std::vector<std::string> names = SplitWords(element.Take("style").value_or(""));
        std::ranges::reverse(names);
        if (styles_.contains(element.name)) names.push_back(element.name);
        for (const std::string& name : names) {
            const auto style = styles_.find(name);
            if (style == styles_.end()) throw element.Fault("the theme has no style '" + name + "'");
            for (const auto& [attribute, value] : style->second.attributes) element.SetIfAbsent(attribute, value);
        }
    }

    void Finish(XmlElement& element) const {
        if (const auto color = colors_.find(element.Get("color")); color != colors_.end())
            element.Set("color", color->second);
        if (element.Has("onClick") || element.Has("onPress")) element.SetIfAbsent("touchable", "true");
        AddDepth(element, "position", "0");
        AddDepth(element, "scale", "1");
        if (element.Has("position")) element.Set("positioned", "true");
    }

    bool isLoaded_ = false;
    Definitions definitions_;
    std::map<std::string, std::string> colors_;
    std::map<std::string, XmlElement> styles_;
};

// Every class of widget inherits this field.
bool Theme::IsWidget(const std::string& name) {
    const ComponentType* type = FindComponentType(name);
    return name == "Box" || (type && type->describe().FindField("touchMargin"));
}

void Rewrite(XmlElement& element) {
    Theme::instance->Rewrite(element);
    for (XmlElement& child : element.children) {
        if (!IsAttachment(child.name)) continue;
        for (const char* end : {"from", "to"}) AddDepth(child, end, child.name == "ScaleTween" ? "1" : "0");
        child.Set("type", std::exchange(child.name, "Component"));
    }
}

[[maybe_unused]] const bool kRegistered = RegisterTemplateRewriter(Rewrite);

}  // namespace
}  // namespace halcyra
