// Turns the content folder into bundles, a manifest and the built-in resources, redoing only what has changed.
#pragma once

#include <filesystem>
#include <string>

namespace halcyra {

struct PackRequest {
    std::filesystem::path contentFolder;
    std::filesystem::path outputFolder;
    // Identifies the code of the steps: when it changes, every job runs again.
    std::string generator;
};

struct PackSummary {
    int jobsRun = 0;
    int bundlesWritten = 0;
};

// Throws an Error that lists every job that failed.
PackSummary PackContent(const PackRequest& request);

}  // namespace halcyra
