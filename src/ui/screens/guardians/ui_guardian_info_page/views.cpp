// The views that lie over the guardian book's page: the selected guardian in detail and the owned guardians alone.
#include "ui/screens/guardians/ui_guardian_curr_info_view.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_list_view.h"

namespace halcyra {

void UIGuardianInfoPage::OpenCurrInfoView() {
    if (!currInfoView || !selectItem || !selectItem->guardianData) return;
    currInfoView->SetActive(true);
    currInfoView->SetData(selectItem->guardianData);
}

void UIGuardianInfoPage::OpenListView() {
    if (listView) listView->SetActive(true);
}

}  // namespace halcyra
