// Leaves the content as the patcher would, without a download.
#pragma once

#include <filesystem>
#include <string>

namespace halcyra::test {

// Opens the built-in resources, and registers and opens every bundle that the build has packed.
void RegisterPackedBundles();
void RegisterBundle(const std::string& name, const std::filesystem::path& file);

}  // namespace halcyra::test
