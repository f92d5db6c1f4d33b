// What a step of the content packer is: a function that turns one source into assets.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/xml.h"
#include "engine/assets/archive.h"

namespace halcyra {

// One <Pack> line of a pack.xml file. Source paths, here and below, are relative to the content folder.
struct PackRule {
    std::string step;
    std::string from;
    std::string bundle;
    std::string to;
    std::map<std::string, std::string> options;
};

// One run of a step. It reads through the job, which is how the packer knows when to run it again.
class PackJob {
public:
    // Two destinations that are not downloaded bundles: the built-in resources, and plain files in the output folder.
    static constexpr std::string_view kBuiltIn = "builtin";
    static constexpr std::string_view kLoose = "loose";

    PackJob(std::filesystem::path contentFolder, PackRule rule, std::string source, std::string assetPath);

    // "ui/Main/Shop.xml"
    const std::string& Source() const { return source_; }
    // "content/ui/Main/Shop.xml", for error messages.
    std::string Origin() const { return OriginOf(source_); }
    static std::string OriginOf(std::string_view source);
    // The rule's `to`, then the source's path below the rule's `from`, without the step's suffix.
    const std::string& AssetPath() const { return assetPath_; }
    // A further attribute of the rule, or "".
    std::string Option(const std::string& name) const;

    std::string Read() { return Read(source_); }
    std::string Read(const std::string& source);
    XmlElement ReadXml() { return ReadXml(source_); }
    XmlElement ReadXml(const std::string& source) { return ParseXml(Read(source), OriginOf(source)); }
    // The sources at any depth below a folder, sorted.
    std::vector<std::string> List(const std::string& folder, std::string_view suffix = {});

    // Into the rule's bundle, or into another destination.
    void Emit(std::string assetPath, std::string bytes) {
        EmitTo(rule_.bundle, std::move(assetPath), std::move(bytes));
    }
    void EmitTo(std::string_view bundle, std::string assetPath, std::string bytes);

    const PackRule& Rule() const { return rule_; }
    // Each file read or folder listed, with its fingerprint at the time.
    const std::map<std::string, std::string>& Inputs() const { return inputs_; }
    std::map<std::string, std::vector<AssetFile>>& Outputs() { return outputs_; }

private:
    std::filesystem::path contentFolder_;
    PackRule rule_;
    std::string source_;
    std::string assetPath_;
    std::map<std::string, std::string> inputs_;
    std::map<std::string, std::vector<AssetFile>> outputs_;
};

// Defining one makes it known: `const PackStep kStep("atlas", ".xml", PackAtlas);`. Jobs run on several threads.
struct PackStep {
    // As the suffix: one job for the rule's whole folder, whose Source() is that folder.
    static constexpr std::string_view kWholeFolder = "/";
    using Function = void (*)(PackJob&);

    PackStep(std::string_view name, std::string_view sourceSuffix, Function run);
    static const PackStep* Find(std::string_view name);

    std::string_view sourceSuffix;
    Function run;
};

}  // namespace halcyra
