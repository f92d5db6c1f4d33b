/*
 * Converts between the list of bundles and an archive that holds it as a single text entry.
 * FromBundle checks each line and gives up at the first bad one, so no partial manifest comes
 * back. ToBundle writes names unchecked, and one that is not plain is refused when the list is
 * read again.
 */
#include "engine/assets/manifest.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "base/error.h"
#include "engine/assets/archive.h"

namespace halcyra {
namespace {

// One line for each bundle: its hash, a blank, its name.
constexpr std::string_view kListName = "AssetBundleManifest";
constexpr std::size_t kMaxNameLength = 128;

bool IsNameLetter(char letter) {
    const bool isAlphabetic = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    return isAlphabetic || (letter >= '0' && letter <= '9') || letter == '_' || letter == '-' || letter == '.';
}

}  // namespace

// Since a slash is no name letter and a dot may not come first or last, "a.b" passes while ".."
// and "a/b" do not.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && !name.starts_with('.') && !name.ends_with('.') &&
           std::ranges::all_of(name, IsNameLetter);
}

Manifest Manifest::FromBundle(std::string bytes, const std::string& origin) {
    const auto list = Archive::FromBytes(std::move(bytes), origin).Read(kListName);
    if (!list) {
        throw Error(fmt::format("{}: holds no {}", origin, kListName));
    }
    Manifest manifest;
    std::set<std::string> seen;
    std::istringstream lines(list->bytes);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        const auto hash = ContentHash::Parse(line.substr(0, blank));
        // A line without a blank gets an empty name, which IsPlainName refuses; a second blank
        // ends up inside the name and is refused too.
        const std::string name = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (!hash || !IsPlainName(name) || !seen.insert(name).second) {
            throw Error(fmt::format("{}:{}: expected a hash and a new, plain bundle name", origin,
                                    manifest.bundles.size() + 1));
        }
        manifest.bundles.push_back({name, *hash});
    }
    return manifest;
}

std::string Manifest::ToBundle() const {
    std::string list;
    for (const Entry& bundle : bundles) {
        list += bundle.hash.ToString() + " " + bundle.name + "\n";
    }
    return Archive::Write({{std::string(kListName), "", list}});
}

}  // namespace halcyra
