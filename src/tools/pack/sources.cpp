/*
 * Lists the files below the content folder, reads the rules out of the pack.xml files among them,
 * and pairs sources with rules to make the packer's jobs. PlanJobs hands one sorted list both to
 * ReadRules and to its own matching loop, so rules and jobs come out in a repeatable order. Paths
 * stay relative to the content folder and use forward slashes, which lets Covers and IsClosest
 * compare them as plain strings.
 */
#include "tools/pack/sources.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "base/xml.h"
#include "engine/assets/content_hash.h"
#include "engine/assets/manifest.h"

namespace halcyra {
namespace {

namespace fs = std::filesystem;

// Gives equal places equal text: "ui" with "." becomes "ui/" and then "ui", while an empty folder
// with "." becomes the empty string, which Covers reads as the whole content folder.
std::string JoinPath(const std::string& folder, const std::string& rest) {
    std::string joined = (fs::path(folder) / rest).lexically_normal().generic_string();
    if (joined.ends_with('/')) joined.pop_back();
    return joined == "." ? "" : joined;
}

PackRule ReadRule(XmlElement element, const std::string& folder, const fs::path& contentFolder) {
    if (element.name != "Pack") throw element.Fault("expected <Pack>");
    PackRule rule;
    rule.step = element.Take("step").value_or("");
    rule.from = JoinPath(folder, element.Take("from").value_or("."));
    rule.bundle = element.Take("bundle").value_or("");
    rule.to = element.Take("to").value_or("");
    for (const XmlAttribute& option : element.attributes) rule.options[option.name] = option.value;

    // PlanJobs uses the result of Find without testing it, so an unknown step has to be stopped
    // here.
    if (!PackStep::Find(rule.step)) throw element.Fault("there is no step \"" + rule.step + "\"");
    if (!fs::exists(contentFolder / rule.from)) throw element.Fault("there is no source \"" + rule.from + "\"");
    if (!rule.bundle.empty() && (!IsPlainName(rule.bundle) || rule.bundle != ToLower(rule.bundle))) {
        throw element.Fault("a bundle's name is a plain file name in lower case");
    }
    return rule;
}

std::vector<PackRule> ReadRules(const fs::path& contentFolder, const std::vector<std::string>& sources) {
    std::vector<PackRule> rules;
    for (const std::string& source : sources) {
        if (!IsRuleFile(source)) continue;
        const XmlElement root = ParseXml(ReadTextFile(contentFolder / source), PackJob::OriginOf(source));
        for (const XmlElement& element : root.children) {
            rules.push_back(ReadRule(element, fs::path(source).parent_path(), contentFolder));
        }
    }
    return rules;
}

// The added slash keeps a rule for "ui" from covering "uix/a.png".
bool Covers(const PackRule& rule, const std::string& source) {
    return rule.from.empty() || source == rule.from || source.starts_with(rule.from + "/");
}

// Each `from` that covers a source is a leading part of its path, so the longer one is the deeper
// one: between "ui" and "ui/icons", the second takes "ui/icons/a.png". The other rule's step is
// not looked at, so a deeper rule takes a source away even when its own suffix does not match.
bool IsClosest(const PackRule& rule, const std::vector<PackRule>& rules, const std::string& source) {
    return Covers(rule, source) && std::ranges::none_of(rules, [&](const PackRule& other) {
               return other.from.size() > rule.from.size() && Covers(other, source);
           });
}

// `to` is the full asset path when `from` is the source itself, and otherwise a folder. With from
// "ui", to "gui" and suffix ".xml", the source "ui/a/b.xml" becomes "gui/a/b".
std::string AssetPathOf(const PackRule& rule, const std::string& source, std::string_view suffix) {
    if (source == rule.from && !rule.to.empty()) return rule.to;
    const fs::path below =
        source == rule.from ? fs::path(source).filename() : fs::path(source).lexically_relative(rule.from);
    const std::string path = JoinPath(rule.to, below);
    return path.substr(0, path.size() - suffix.size());
}

}  // namespace

std::vector<std::string> ListFiles(const fs::path& root, const std::string& folder) {
    std::vector<std::string> files;
    std::error_code absent;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // Directory iteration has no set order, and FingerprintOf hashes this list, so unsorted names
    // could change a fingerprint without any change on disk.
    std::ranges::sort(files);
    return files;
}

std::string FingerprintOf(const fs::path& root, const std::string& source) {
    const bool isFile = fs::is_regular_file(root / source);
    // A folder is hashed by its file names alone, so editing a file inside it leaves the
    // fingerprint as it was.
    return ContentHash::Of(isFile ? ReadTextFile(root / source) : Join(ListFiles(root, source), "\n")).ToString();
}

bool IsRuleFile(const std::string& source) {
    return source == "pack.xml" || source.ends_with("/pack.xml");
}

std::vector<PackJob> PlanJobs(const fs::path& contentFolder) {
    const std::vector<std::string> sources = ListFiles(contentFolder);
    const std::vector<PackRule> rules = ReadRules(contentFolder, sources);
    std::vector<PackJob> jobs;
    for (const PackRule& rule : rules) {
        const std::string_view suffix = PackStep::Find(rule.step)->sourceSuffix;
        // The folder itself is the source here, so the rule makes exactly one job and skips the
        // contest between rules.
        if (suffix == PackStep::kWholeFolder) {
            jobs.emplace_back(contentFolder, rule, rule.from, rule.to);
            continue;
        }
        for (const std::string& source : sources) {
            if (source.ends_with(suffix) && !IsRuleFile(source) && IsClosest(rule, rules, source)) {
                jobs.emplace_back(contentFolder, rule, source, AssetPathOf(rule, source, suffix));
            }
        }
    }
    return jobs;
}

}  // namespace halcyra
