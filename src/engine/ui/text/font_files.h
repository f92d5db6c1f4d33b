// The typefaces of the interface and the files they come from.
#pragma once

namespace halcyra {

// The fallback supplies the symbols that the others lack.
enum class FontFace { Regular, Bold, Title, Fallback };

constexpr const char* FontFile(FontFace face) {
    switch (face) {
        case FontFace::Regular: return "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf";
        case FontFace::Bold: return "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf";
        case FontFace::Title: return "/usr/share/fonts/truetype/nanum/NanumMyeongjoBold.ttf";
        case FontFace::Fallback: break;
    }
    return "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
}

}  // namespace halcyra
