// Reads the inline markup of label texts.
//
//   [RRGGBB] or [RRGGBBAA] ... [-]   a colour; spans nest
//   [AA]                             the opacity of what follows
//   [url=ADDRESS] ... [/url]         a link
//   [sprite=NAME]                    a picture as high as the line
//
// Any other bracket is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace halcyra {

struct StyledCharacter {
    static constexpr int kNone = -1;

    char32_t code = 0;
    std::optional<glm::vec3> color;  // Empty for the label's own colour.
    float opacity = 1;
    int link = kNone;
    int sprite = kNone;
};

struct StyledText {
    // The characters without their styles and without the pictures.
    std::string Plain() const;

    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
    std::vector<std::string> sprites;
};

StyledText ParseMarkup(std::string_view text);
// Takes every character as it stands.
StyledText WithoutMarkup(std::string_view text);

}  // namespace halcyra
