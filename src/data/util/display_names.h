// The fixed words, colours and sprite names with which screens show grades, classes, item kinds and currencies.
#pragma once

#include <string>
#include <string_view>

#include "data/records/game_types.h"
#include "net/protocol/feature_codes.h"

namespace halcyra {
class ItemData;
class Label;
}  // namespace halcyra

namespace halcyra::CommonUtil {

// Grades run from 1 (N) to 6 (H); any other grade looks like grade 1.
std::string GetItemGradeCommonAtlas(int grade);
std::string GetItemGradeName(int grade);
std::string GetItemGradeBGName(int grade, int iconEffect);
std::string GetItemGradeText(int grade);
std::string GetItemGradeFullNameText(int grade);
std::string GetItemGradeFullNameColorText(int grade);
// The grade as our own pages name it ("노멀" to "히어로", as the grade tabs read), plain and in the full name's colour.
std::string GradeWord(int grade);
std::string GradeWordColorText(int grade);
// `name` in the colour that chat links and system lines give the grade.
std::string GetGradeNameColor(std::string_view name, int grade);

std::string GetGuardianEpicitemBGName(int grade);
std::string GetGuardianEpicBGName(int grade);
std::string GetGuardianEpicLargeBGName(int grade);
std::string GetGuardianGradeBGName(int grade);
std::string GetGuardianGradeLargetBGName(int grade);

// By a table's class word, and by class number. The two lists are spaced for different labels.
std::string GetClassName(std::string_view classWord);
std::string GetClassName(int pcClass);
std::string GetClassPortraitName(int pcClass);

// A level as lists, rows, bars and icons write it: "Lv.30".
std::string LevelText(int level);

std::string GetItemInvenType(INVEN_TAB_TYPE tab);
std::string GetItemTypeText(const ItemData& item);
std::string GetArmorTypeText(ITEM_EQUIP_SLOT slot);

// The currency sprite of a "payt_" word; empty for cash.
std::string GetPriceIconName(std::string_view paymentType);

std::string GetDifficultyText(int difficulty);
std::string GetDifficultyColorText(int difficulty);

// Writes a game server's busy state into `label`; an unknown state leaves it as it is.
Label& ServerState(int busyState, Label& label);

CASTLE_OBJECT_INDEX stringToCastleObject(std::string_view lowClass);

}  // namespace halcyra::CommonUtil
