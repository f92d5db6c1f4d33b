/*
 * Keeps the table of named steps and gives a running step its access to content. A PackJob notes a
 * fingerprint for what is read or listed through it and gathers the emitted assets by bundle in
 * memory; the packer later takes both from Inputs() and Outputs().
 */
#include "tools/pack/pack_step.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/files.h"
#include "engine/assets/content_hash.h"
#include "engine/assets/manifest.h"
#include "tools/pack/sources.h"

namespace halcyra {
namespace {

// A local static exists from its first use, so steps defined in other source files can register
// during static initialisation, whose order across files is not fixed.
std::map<std::string_view, const PackStep*>& StepsByName() {
    static std::map<std::string_view, const PackStep*> steps;
    return steps;
}

}  // namespace

PackStep::PackStep(std::string_view name, std::string_view sourceSuffix, Function run)
    : sourceSuffix(sourceSuffix), run(run) {
    // Stores a view of the name and the step's address, so both must live as long as the table. A
    // second step of the same name is ignored.
    StepsByName().emplace(name, this);
}

const PackStep* PackStep::Find(std::string_view name) {
    const auto found = StepsByName().find(name);
    return found == StepsByName().end() ? nullptr : found->second;
}

PackJob::PackJob(std::filesystem::path contentFolder, PackRule rule, std::string source, std::string assetPath)
    : contentFolder_(std::move(contentFolder)),
      rule_(std::move(rule)),
      source_(std::move(source)),
      assetPath_(std::move(assetPath)) {}

std::string PackJob::OriginOf(std::string_view source) {
    return "content/" + std::string(source);
}

std::string PackJob::Option(const std::string& name) const {
    const auto found = rule_.options.find(name);
    return found == rule_.options.end() ? "" : found->second;
}

std::string PackJob::Read(const std::string& source) {
    std::string bytes = ReadTextFile(contentFolder_ / source);
    // Hashes the bytes just read, so the fingerprint matches what the step really saw.
    inputs_[source] = ContentHash::Of(bytes).ToString();
    return bytes;
}

std::vector<std::string> PackJob::List(const std::string& folder, std::string_view suffix) {
    // The folder itself becomes an input, whatever the suffix; a listed file becomes one when it
    // is read.
    inputs_[folder] = FingerprintOf(contentFolder_, folder);
    std::vector<std::string> sources = ListFiles(contentFolder_, folder);
    std::erase_if(sources, [&](const std::string& source) { return !source.ends_with(suffix) || IsRuleFile(source); });
    return sources;
}

void PackJob::EmitTo(std::string_view bundle, std::string assetPath, std::string bytes) {
    // The packer uses this name as a file name and as the part of an entry's path before the first
    // slash.
    if (!IsPlainName(bundle)) {
        throw Error(fmt::format("{}: \"{}\" is not a plain bundle name", Origin(), bundle));
    }
    outputs_[std::string(bundle)].push_back({std::move(assetPath), Origin(), std::move(bytes)});
}

}  // namespace halcyra
