/*
 * Tests a name in a fixed order: spaces, kinds of characters, the word filter and last the length.
 * The first failure is returned with its text, and an empty result means that the name may be
 * sent.
 */
#include "app/character_select/name_rules.h"

#include "base/text.h"
#include "data/util/names.h"
#include "ui/screens/social/bwf_manager.h"

namespace halcyra {

std::optional<NameRefusal> CheckCharacterName(std::string_view name) {
    constexpr NameRefusal kUnusable{"사용할 수 없는 닉네임입니다."};
    constexpr int kShortestEnglish = 3;
    constexpr int kShortestHangul = 2;
    constexpr int kLongest = 10;

    if (Contains(name, " ")) return kUnusable;
    for (const char16_t unit : ToUtf16(name)) {
        const CharacterKind kind = KindOf(unit);
        const bool isSyllable = unit >= 0xAC00 && unit <= 0xD7AF;
        // Of the other letters only the block of whole Hangul syllables passes, so a lone ㅋ
        // (U+314B) is refused.
        if (kind == CharacterKind::OtherLetter && !isSyllable) return kUnusable;
        if (kind == CharacterKind::Other) return NameRefusal{"한글, 영문, 숫자만 입력 가능합니다."};
    }
    if (!BWFManager::instance->IsUseWord(name)) return NameRefusal{"사용할 수 없는 단어입니다."};

    // Counted in UTF-16 units, where a Hangul syllable is one: "가나" has length 2 and is just long
    // enough.
    const int length = Utf16Length(name);
    if ((CommonUtil::IsEnglish(name) && length < kShortestEnglish) ||
        (CommonUtil::IsHangle(name) && length < kShortestHangul)) {
        return NameRefusal{"캐릭터 명은 한글2자 영문3자 이상 입력해야 합니다.", true};
    }
    if (length > kLongest) return NameRefusal{"10자를 넘어가는 아이디는 사용할 수 없습니다.", true};
    return std::nullopt;
}

}  // namespace halcyra
