// The views that lie over the guardian book's page: the selected guardian in detail, the owned guardians alone and
// the selected guardian's skill.
#include "data/records/guardian_data.h"
#include "ui/screens/guardians/ui_guardian_curr_info_view.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_list_view.h"
#include "ui/screens/items/pages/ui_inventory_signature_skill_info.h"

namespace halcyra {

void UIGuardianInfoPage::OpenCurrInfoView() {
    if (!currInfoView || !selectItem || !selectItem->guardianData) return;
    currInfoView->SetActive(true);
    currInfoView->SetData(selectItem->guardianData);
}

void UIGuardianInfoPage::OpenListView() {
    if (listView) listView->SetActive(true);
}

void UIGuardianInfoPage::ClickSkillBtn() {
    if (!skillinfo || !selectItem || !selectItem->guardianData || selectItem->guardianData->skill_index == 0) return;
    skillinfo->SetSkillNum(selectItem->guardianData->skill_index, 1);
    skillinfo->SetActive(true);
}

}  // namespace halcyra
