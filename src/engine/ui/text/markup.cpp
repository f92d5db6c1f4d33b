/*
 * Turns a text into characters that carry their own style. ParseMarkup cuts it at the brackets and
 * feeds plain runs and tags, in order, to a MarkupReader, which stamps its current colour, opacity
 * and link on each character it adds. Characters refer to links and sprites by index into the
 * lists of the StyledText. WithoutMarkup feeds the same reader everything as plain text.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <glm/vec4.hpp>

#include "base/text.h"

namespace halcyra {
namespace {

constexpr std::string_view kLinkTag = "url=";
constexpr std::string_view kSpriteTag = "sprite=";
constexpr char32_t kPictureCode = 0xFFFC;

bool IsHex(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit) != 0; });
}

// Reads the two digits at `index`: "80" gives 128 / 255, about 0.5. The caller must have checked
// the length and the digits, as a failed read would pass as 0.
float Channel(std::string_view digits, size_t index) {
    unsigned value = 0;
    std::from_chars(digits.data() + 2 * index, digits.data() + 2 * index + 2, value, 16);
    return static_cast<float>(value) / 255;
}

class MarkupReader {
public:
    void AddText(std::string_view text) {
        for (const char32_t code : ToUtf32(text)) {
            Add(code, StyledCharacter::kNone);
        }
    }

    // False when `tag`, the text between two brackets, means nothing.
    bool ApplyTag(std::string_view tag) {
        if (tag == "-") {
            // A closing tag without an open colour is dropped, not shown.
            if (!colors_.empty()) {
                colors_.pop_back();
            }
        } else if (tag == "/url") {
            link_ = StyledCharacter::kNone;
        } else if (tag.starts_with(kLinkTag)) {
            // Taken before the append, so it is the new link's index. Links do not nest: another
            // opening tag replaces the current one.
            link_ = static_cast<int>(text_.links.size());
            text_.links.emplace_back(tag.substr(kLinkTag.size()));
        } else if (tag.starts_with(kSpriteTag)) {
            Add(kPictureCode, static_cast<int>(text_.sprites.size()));
            text_.sprites.emplace_back(tag.substr(kSpriteTag.size()));
        } else if (tag.size() == 2 && IsHex(tag)) {
            // Holds until the next such tag; "[-]" does not undo it.
            opacity_ = Channel(tag, 0);
        } else if ((tag.size() == 6 || tag.size() == 8) && IsHex(tag)) {
            colors_.emplace_back(Channel(tag, 0), Channel(tag, 1), Channel(tag, 2),
                                 tag.size() == 8 ? Channel(tag, 3) : 1);
        } else {
            return false;
        }
        return true;
    }

    // Moves the result out, so it must be the last call on the reader.
    StyledText Finish() { return std::move(text_); }

private:
    void Add(char32_t code, int sprite) {
        StyledCharacter& character = text_.characters.emplace_back(code, std::nullopt, opacity_, link_, sprite);
        if (!colors_.empty()) {
            character.color = glm::vec3(colors_.back());
            // Only the innermost colour counts: an opacity of 0.5 under a colour with alpha 0.5
            // gives 0.25.
            character.opacity *= colors_.back().a;
        }
    }

    StyledText text_;
    std::vector<glm::vec4> colors_;
    float opacity_ = 1;
    int link_ = StyledCharacter::kNone;
};

}  // namespace

std::string StyledText::Plain() const {
    std::u32string codes;
    for (const StyledCharacter& character : characters) {
        if (character.sprite == StyledCharacter::kNone) {
            codes += character.code;
        }
    }
    return ToUtf8(codes);
}

StyledText ParseMarkup(std::string_view text) {
    MarkupReader reader;
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[')) {
        reader.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);
        const size_t close = text.find(']');
        if (close != std::string_view::npos && reader.ApplyTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket is used up, so a tag further on still works: in "[a[-]" the first
            // bracket and the "a" become text, and "[-]" is then read as a tag.
            reader.AddText("[");
        }
    }
    reader.AddText(text);
    return reader.Finish();
}

StyledText WithoutMarkup(std::string_view text) {
    MarkupReader reader;
    reader.AddText(text);
    return reader.Finish();
}

}  // namespace halcyra
