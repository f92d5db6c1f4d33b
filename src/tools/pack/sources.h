// Finds the packer's sources and works out which job takes each of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/pack_step.h"

namespace halcyra {

// The files at any depth below root/folder, relative to `root` and sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& root, const std::string& folder = {});

// Changes when a file's content or a folder's list of files does.
std::string FingerprintOf(const std::filesystem::path& root, const std::string& source);

bool IsRuleFile(const std::string& source);

// Reads every pack.xml. A source belongs to the rule with the longest `from` that covers it, or to several that tie.
std::vector<PackJob> PlanJobs(const std::filesystem::path& contentFolder);

}  // namespace halcyra
