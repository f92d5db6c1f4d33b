/*
 * Finds assets by path among the open bundles and hands scenes and templates to the scene code.
 * Locate decides which bundle answers, so the order of the list matters: bundles in the order of
 * their opening, the built-in one last. Source is the way in for the scene code; it works through
 * Assets::instance, which must be set before its methods are called.
 */
#include "engine/assets/assets.h"

#include "engine/scene/template.h"

namespace halcyra {
namespace {

struct TemplateText : AssetFile {
    static constexpr std::array kExtensions{".prefab"};
    // Decoding only copies the file. The XML is parsed at each request, with the origin at hand
    // for its errors.
    static std::shared_ptr<TemplateText> Decode(const AssetFile& file) { return std::make_shared<TemplateText>(file); }
};

struct SceneText : AssetFile {
    static constexpr std::array kExtensions{".scene"};
    static std::shared_ptr<SceneText> Decode(const AssetFile& file) { return std::make_shared<SceneText>(file); }
};

std::string Quoted(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

}  // namespace

class Assets::Source final : public TemplateSource {
public:
    XmlElement ReadScene(std::string_view path) override {
        const auto scene = instance->Load<SceneText>(path);
        if (!scene) throw Error("no open bundle has the scene " + Quoted(path));
        return ParseXml(scene->bytes, scene->origin);
    }

    XmlElement ReadInclude(std::string_view path, const XmlElement& include) override {
        const auto included = instance->Load<TemplateText>(path);
        // The fault belongs to the including element, so that the message leads to the place that
        // names the missing template.
        if (!included) throw include.Fault("there is no template " + Quoted(path));
        return ParseXml(included->bytes, included->origin);
    }

    Ref<Node> LoadTemplate(std::string_view path) override {
        const Ref<Node> root = instance->LoadTemplate(path);
        if (!root) throw Error("cannot load the template " + Quoted(path));
        return root;
    }
};

Assets::Assets() {
    Global<TemplateSource>::Install(std::make_unique<Source>());
}

void Assets::OpenBuiltIn(const std::filesystem::path& file) {
    // This replaces the last place in the list, which must therefore exist already.
    bundles_.back() = builtIn_ = std::make_shared<Bundle>(Archive::Open(file));
}

std::shared_ptr<Bundle> Assets::OpenBundle(const std::filesystem::path& file) {
    // Inserted just before the built-in bundle: opening A and then B gives A, B, built-in.
    return *bundles_.insert(bundles_.end() - 1, std::make_shared<Bundle>(Archive::Open(file)));
}

void Assets::CloseBundle(const std::shared_ptr<Bundle>& bundle) {
    // Drops the list's reference only; the bundle lives on while someone else holds it.
    std::erase(bundles_, bundle);
}

Ref<Node> Assets::LoadTemplate(std::string_view path) {
    const auto [bundle, entry] = Locate(path, TemplateText::kExtensions);
    return bundle ? bundle->LoadTemplate(entry) : nullptr;
}

bool Assets::HasScene(std::string_view path) const {
    return Locate(path, SceneText::kExtensions).bundle != nullptr;
}

std::optional<AssetFile> Assets::Read(std::string_view path) const {
    const auto [bundle, entry] = Locate(path, TextFile::kExtensions);
    return bundle ? bundle->archive_.Read(entry) : std::nullopt;
}

Assets::Location Assets::Locate(std::string_view path, Bundle::Extensions extensions) const {
    // Find is tried on every bundle before FindByEnding on any, so a hit of the first kind in the
    // last bundle beats one of the second kind in the first.
    for (const auto find : {&Bundle::Find, &Bundle::FindByEnding}) {
        for (const std::shared_ptr<Bundle>& bundle : bundles_) {
            std::string entry = (*bundle.*find)(path, extensions);
            if (!entry.empty()) return {bundle, std::move(entry)};
        }
    }
    return {};
}

}  // namespace halcyra
