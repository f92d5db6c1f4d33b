/*
 * Turns grades, classes, item kinds, currencies and difficulties into the words, colours and
 * sprite names that screens show. Grades, classes and difficulties are numbers that index small
 * constant tables, and each index is range-checked first. Words from the data tables go through a
 * word lookup with a fallback value. Sprite names are put together from a fixed stem and a grade
 * suffix, so the strings here must match the names of the sprites.
 */
#include "data/util/display_names.h"

#include "base/format.h"
#include "data/records/item_data.h"
#include "data/util/word_table.h"
#include "net/protocol/object_codes.h"

namespace halcyra::CommonUtil {
namespace {

// Colours are six hex digits without brackets, which Colored adds. The two colours differ only for
// grade 5, whose link colour is much lighter than its name colour.
struct GradeLook {
    const char* letter;
    const char* name;
    const char* word;
    const char* nameColor;
    const char* linkColor;
};

// Row 0 is grade 1, so the rows must stay in grade order. The suffix of a sprite name is built
// from the grade's number and the letter here, so changing a letter changes which sprites are
// asked for.
constexpr GradeLook kGrades[] = {
    {"N", "Normal", "노멀", "ffffff", "ffffff"},   {"M", "Magic", "매직", "FFE400", "FFE400"},
    {"R", "Rare", "레어", "1DDB16", "1DDB16"},     {"U", "Unique", "유니크", "2478FF", "2478FF"},
    {"L", "Legend", "레전드", "5F00FF", "ecbcff"}, {"H", "Hero", "히어로", "FF5E00", "FF5E00"},
};
constexpr const char* kUnknownGradeColor = "FF007F";

struct ClassLook {
    const char* name;
    const char* portrait;
};

// Indexed directly by class number, starting at 0. If PC_END grows, a row must be added too: an
// unfilled row holds null pointers, and no std::string may be built from those. The spaces inside
// the names are part of the displayed text.
constexpr ClassLook kClasses[PC_END] = {
    {"팔라딘", "PC_Exiless"},  {" 랜  서 ", "PC_Lancer"},   {"엣지워커", "PC_Edgewalker"},
    {" 거  너 ", "PC_Gunner"}, {"소울이터", "PC_Mystique"},
};

struct DifficultyLook {
    const char* name;
    const char* color;
};

// Difficulties count from 1, so row 0 is difficulty 1 and the index is the difficulty minus one.
constexpr DifficultyLook kDifficulties[] = {
    {"쉬움", "95E843"}, {"보통", "FEEA47"},   {"어려움", "FFCC6B"},
    {"지옥", "FF8E12"}, {"불지옥", "FF4909"}, {"고대", "F372FF"},
};

bool IsGrade(int grade) {
    return grade >= 1 && grade <= std::ssize(kGrades);
}
// Class numbers start at 0, unlike grades and difficulties, so 0 is valid here and PC_END is not.
bool IsClass(int pcClass) {
    return pcClass >= 0 && pcClass < PC_END;
}
bool IsDifficulty(int difficulty) {
    return difficulty >= 1 && difficulty <= std::ssize(kDifficulties);
}

// Any grade can be passed: 3 gives the "R" row, while 0 or 7 gives the "N" row.
const GradeLook& LookOf(int grade) {
    return kGrades[IsGrade(grade) ? grade - 1 : 0];
}

// "01N" to "06H", with which the grade sprites end.
std::string GradeSuffix(int grade) {
    // Number and letter fall back together, so grade 9 gives "01N" and not a mixed suffix. The
    // zero is fixed text, which keeps the suffix at two digits only while grades stay below ten.
    return Format("0{0}{1}", IsGrade(grade) ? grade : 1, LookOf(grade).letter);
}

// Wraps the text in colour markup, where "[-]" ends the colour: grade 3 in its name colour reads
// "[1DDB16]Rare[-]".
std::string Colored(std::string_view text, std::string_view color) {
    return Format("[{0}]{1}[-]", color, text);
}

}  // namespace

std::string GetItemGradeCommonAtlas(int grade) {
    return "image_font_" + GradeSuffix(grade);
}

std::string GetItemGradeName(int grade) {
    return "icon_grade_" + GradeSuffix(grade);
}

// Grade 3 gives "Item_slot_03R" without an icon effect and "Item_slot_03R_back" with one. An
// unknown grade takes the "_back" form as well, as "Item_slot_01N_back".
std::string GetItemGradeBGName(int grade, int iconEffect) {
    const bool plain = IsGrade(grade) && iconEffect == 0;
    return "Item_slot_" + GradeSuffix(grade) + (plain ? "" : "_back");
}

std::string GetItemGradeText(int grade) {
    return LookOf(grade).letter;
}

std::string GetItemGradeFullNameText(int grade) {
    return LookOf(grade).name;
}

std::string GetItemGradeFullNameColorText(int grade) {
    return Colored(LookOf(grade).name, LookOf(grade).nameColor);
}

std::string GradeWord(int grade) {
    return LookOf(grade).word;
}

std::string GradeWordColorText(int grade) {
    return Colored(LookOf(grade).word, LookOf(grade).nameColor);
}

// Unlike the other grade texts, this one doesn't show an unknown grade as grade 1 but gives it a
// colour of its own.
std::string GetGradeNameColor(std::string_view name, int grade) {
    return Colored(name, IsGrade(grade) ? LookOf(grade).linkColor : kUnknownGradeColor);
}

// The guardian epic names take the grade as it comes, without a range check or a letter: grade 4
// gives "guardian_epicitem_04".
std::string GetGuardianEpicitemBGName(int grade) {
    return Format("guardian_epicitem_0{0}", grade);
}

std::string GetGuardianEpicBGName(int grade) {
    return Format("guardian_epicslot_0{0}", grade);
}

std::string GetGuardianEpicLargeBGName(int grade) {
    return GetGuardianEpicBGName(grade) + "_Large";
}

std::string GetGuardianGradeBGName(int grade) {
    return "pet_slot_" + GradeSuffix(grade);
}

std::string GetGuardianGradeLargetBGName(int grade) {
    return GetGuardianGradeBGName(grade) + "_Large";
}

// An unknown word gives an empty string, whereas the overload for class numbers answers with a
// text that says there is no class.
std::string GetClassName(std::string_view classWord) {
    static constexpr Word<const char*> kNames[] = {
        {"all", "공 통"},     {"exiless", "팔라딘"}, {"edgewalker", "엣지워커"},
        {"lancer", "랜  서"}, {"gunner", "거 너"},   {"souleater", "소울이터"},
    };
    return LookUp(kNames, classWord, "");
}

std::string GetClassName(int pcClass) {
    return IsClass(pcClass) ? kClasses[pcClass].name : "직업없음";
}

std::string GetClassPortraitName(int pcClass) {
    return IsClass(pcClass) ? kClasses[pcClass].portrait : "";
}

std::string LevelText(int level) {
    return Format("Lv.{0}", level);
}

std::string GetItemInvenType(INVEN_TAB_TYPE tab) {
    switch (tab) {
        case INVEN_TAB_TYPE::WEAPON: return "무  기";
        case INVEN_TAB_TYPE::ARMOR: return "방어구";
        case INVEN_TAB_TYPE::ACCESSORY: return "장신구";
        case INVEN_TAB_TYPE::GENERAL: return "일  반";
        case INVEN_TAB_TYPE::COSTUME: return "코스튬";
        default: return "";
    }
}

// Only armour names its slot, so a helmet reads "머리 방어구". Kinds other than equipment give an empty
// string.
std::string GetItemTypeText(const ItemData& item) {
    switch (item.maintype) {
        case INVEN_TAB_TYPE::WEAPON: return "무기";
        case INVEN_TAB_TYPE::ARMOR: return GetArmorTypeText(item.slotType) + " 방어구";
        case INVEN_TAB_TYPE::ACCESSORY: return "장신구";
        default: return "";
    }
}

std::string GetArmorTypeText(ITEM_EQUIP_SLOT slot) {
    switch (slot) {
        case ITEM_EQUIP_SLOT::HEAD: return "머리";
        case ITEM_EQUIP_SLOT::ARMOR: return "상의";
        case ITEM_EQUIP_SLOT::GLOVES: return "장갑";
        case ITEM_EQUIP_SLOT::BOOTS: return "신발";
        default: return "";
    }
}

// Cash is listed although it has no sprite. Its result equals that of an unknown word, so an empty
// string doesn't tell which of the two was passed.
std::string GetPriceIconName(std::string_view paymentType) {
    static constexpr Word<const char*> kIcons[] = {
        {"payt_cash", ""},
        {"payt_gold", "Etc_Gold"},
        {"payt_red_diamond", "Etc_RedDiamond"},
        {"payt_blue_diamond", "Etc_BlueDiamond"},
        {"payt_topaz", "Etc_Topaz"},
        {"payt_friend_coin", "Etc_FriendCoin"},
        {"payt_mileage", "Etc_Mileage"},
        {"payt_honor_coin", "Etc_HonorCoin"},
        {"payt_guild_coin", "Etc_GuildCoin"},
        {"payt_pk_point", "pvp_point"},
        {"payt_guild_dia", "Etc_GuildDiamond"},
        {"payt_guild_gold", "Etc_GuildGold"},
    };
    return LookUp(kIcons, paymentType, "");
}

std::string GetDifficultyText(int difficulty) {
    return IsDifficulty(difficulty) ? kDifficulties[difficulty - 1].name : "";
}

std::string GetDifficultyColorText(int difficulty) {
    // Tested here as well as in GetDifficultyText, because the colour is read from the table by
    // the same index and an empty name would still be wrapped in colour markup.
    if (!IsDifficulty(difficulty)) return "";
    return Colored(GetDifficultyText(difficulty), kDifficulties[difficulty - 1].color);
}

// Matches whole words only, and a word that is not listed gives COI_NONE, so a new castle object
// needs a line here.
CASTLE_OBJECT_INDEX stringToCastleObject(std::string_view lowClass) {
    static constexpr Word<CASTLE_OBJECT_INDEX> kObjects[] = {
        {"object_castle_tower", COI_TOWER},
        {"object_castle_gate_1", COI_CASTLE_GATE_1},
        {"object_castle_gate_2", COI_CASTLE_GATE_2},
        {"object_castle_gate_3", COI_CASTLE_GATE_3},
        {"object_castle_ruin_ball_1", COI_RUIN_BALL_1},
        {"object_castle_ruin_ball_2", COI_RUIN_BALL_2},
        {"object_castle_ruin_ball_3", COI_RUIN_BALL_3},
        {"object_castle_guard_ball_1", COI_GUARD_BALL_1},
        {"object_castle_guard_ball_2", COI_GUARD_BALL_2},
        {"object_castle_guard_ball_3", COI_GUARD_BALL_3},
        {"object_castle_chariot", COI_CHARIOT},
        {"object_castle_catapult", COI_CATAPULT},
    };
    return LookUp(kObjects, lowClass, COI_NONE);
}

}  // namespace halcyra::CommonUtil
