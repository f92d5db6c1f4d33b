// Writes a picture of every screen and every map's arrival, filled with the sandbox's sample data, for a person to
// look over.
#pragma once

#include <filesystem>
#include <ostream>

namespace halcyra::test {

// Walks the start-up, the intro and each map, then opens every screen id that has a template. Tells on `report` what
// it wrote and what it skipped. Returns false when an error was logged or a page could not be reached.
bool WriteScreenPictures(const std::filesystem::path& folder, std::ostream& report);

}  // namespace halcyra::test
