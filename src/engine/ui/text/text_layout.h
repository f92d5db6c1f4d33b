// Breaks styled text into lines and gives each character its place.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/text/font_files.h"
#include "engine/ui/text/markup.h"

namespace halcyra {

struct TextStyle {
    float LineHeight() const;

    FontFace face = FontFace::Regular;
    float size = 20;
    float lineGap = 0;
    // Added to the advance of each blank, as a share of the size: a heavy outline drawn round the letters would
    // otherwise close the gap between two words.
    float blankWidening = 0;
};

struct TextLayout {
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };
    struct Place {
        float x = 0;  // From the start of the character's line.
        float width = 0;
    };

    TextStyle style;
    std::vector<Line> lines;    // At least one.
    std::vector<Place> places;  // One for each character.
    glm::vec2 size{0};
};

// Lines longer than `maxWidth` break at a blank, or inside a word that fits no line. With 0 only line feeds break.
TextLayout LayOutText(const StyledText& text, const TextStyle& style, float maxWidth);

}  // namespace halcyra
