// The guardian table: every companion creature with its card, stats, model and skills.
#pragma once

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_Guardian : XML_Base {
    int index = 0;
    int item_index = 0;  // its card
    std::string name;
    int name_index = 0;
    int grade = 0;
    int gradeup_guardian_index = 0;
    std::array<std::string, 4> main{};  // attribute keys
    std::array<int, 4> value{};
    std::string atlasname;
    std::string guardianicon;
    std::string path;
    int scale = 0;  // hundredths
    int distance = 0;
    int distance_min = 0;
    int attack_distance = 0;
    int skill_scale = 0;  // hundredths
    int transform = 0;
    int skill_index = 0;
    int skill_index2 = 0;
    int skill_index_by_transform = 0;
    int ui_skillicon_type = 0;
    int ui_scale = 0;
    int ui_pos_x = 0;
    int ui_pos_y = 0;
    std::string cinema;  // cut scene played when it is drawn
    int iconeffect = 0;

    static void Describe(Type<XML_Guardian>& type);
};

struct XML_Guardian_Table : XML_Base {
    std::vector<XML_Guardian> guardian;

    // Built by Complete.
    RowIndex<int, XML_Guardian> mapGuardian;

    Row<XML_Guardian> Find(int index) const { return mapGuardian.Find(index); }
    void Complete() override;

    static void Describe(Type<XML_Guardian_Table>& type);
};

}  // namespace halcyra::TXGameTable
