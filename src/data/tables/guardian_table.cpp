/*
 * Ties the guardian records to the text names of their members and builds the lookup behind Find.
 * Each Describe pairs a name with a pointer to a member; the compiler checks the member but not
 * the text, so a mistyped name still compiles. Complete reads the guardian vector, so it has to
 * run after the rows are loaded.
 */
#include "data/tables/guardian_table.h"

#include "base/describe.h"
#include "base/log.h"

namespace halcyra::TXGameTable {

void XML_Guardian::Describe(Type<XML_Guardian>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Guardian::index);
    type.Field("item_index", &XML_Guardian::item_index);
    type.Field("name", &XML_Guardian::name);
    type.Field("name_index", &XML_Guardian::name_index);
    type.Field("grade", &XML_Guardian::grade);
    type.Field("gradeup_guardian_index", &XML_Guardian::gradeup_guardian_index);
    // Both arrays have four slots, counted from 1 with two digits: main_01 goes to main[0] and
    // main_04 to main[3].
    type.Numbered("main_{0:D2}", &XML_Guardian::main, 1);
    type.Numbered("value_{0:D2}", &XML_Guardian::value, 1);
    type.Field("atlasname", &XML_Guardian::atlasname);
    type.Field("guardianicon", &XML_Guardian::guardianicon);
    type.Field("path", &XML_Guardian::path);
    type.Field("scale", &XML_Guardian::scale);
    type.Field("distance", &XML_Guardian::distance);
    type.Field("distance_min", &XML_Guardian::distance_min);
    type.Field("attack_distance", &XML_Guardian::attack_distance);
    type.Field("skill_scale", &XML_Guardian::skill_scale);
    type.Field("transform", &XML_Guardian::transform);
    type.Field("skill_index", &XML_Guardian::skill_index);
    type.Field("skill_index2", &XML_Guardian::skill_index2);
    type.Field("skill_index_by_transform", &XML_Guardian::skill_index_by_transform);
    type.Field("ui_skillicon_type", &XML_Guardian::ui_skillicon_type);
    type.Field("ui_scale", &XML_Guardian::ui_scale);
    type.Field("ui_pos_x", &XML_Guardian::ui_pos_x);
    type.Field("ui_pos_y", &XML_Guardian::ui_pos_y);
    type.Field("cinema", &XML_Guardian::cinema);
    type.Field("iconeffect", &XML_Guardian::iconeffect);
}

void XML_Guardian_Table::Describe(Type<XML_Guardian_Table>& type) {
    type.Base<XML_Base>();
    type.Field("guardian", &XML_Guardian_Table::guardian);
}

// mapGuardian is left out of Describe because it is derived from the rows. Clearing it first keeps
// the entries of an earlier run out.
void XML_Guardian_Table::Complete() {
    mapGuardian.Clear();
    for (size_t position = 0; position < guardian.size(); ++position) {
        // The warning gives the zero-based place in the vector, not the guardian's index, and the
        // loop goes on with the next row.
        if (!mapGuardian.Add(guardian[position].index, guardian[position])) LogWarning("Error Add = {}", position);
    }
}

}  // namespace halcyra::TXGameTable
