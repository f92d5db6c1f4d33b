/*
 * Shows one completed collection from the HUD's queue and then hands on to the next. OnShow takes
 * the front index, fills the title, icons and bonuses from the table row, and restarts the title's
 * tween and effect. Closing deactivates the popup, which leads through OnHide to its destruction
 * and to the HUD opening the next one. The flag isChained_ keeps that hand-over to a single time
 * and lets the way to the collections page skip it.
 */
#include "ui/screens/guardians/ui_guardian_collection_result.h"

#include <algorithm>

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/system_text.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_collection_result_icon.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

using Collection = TXGameTable::XML_GameData_guardian_collection_infoData;

// Matches the row's own index column, not its position in the table; null when no row carries it.
const Collection* FindCollection(int index) {
    const auto& rows = GetTable<XML_GameData_Table>()->GuardianCollections();
    const auto found = std::ranges::find(rows, index, &Collection::index);
    return found != rows.end() ? &*found : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianCollectionResult);

void UIGuardianCollectionResult::Describe(Type<UIGuardianCollectionResult>& type) {
    type.Field("titleLabel", &UIGuardianCollectionResult::titleLabel);
    type.Field("iconRoot", &UIGuardianCollectionResult::iconRoot);
    type.Field("attrLabels", &UIGuardianCollectionResult::attrLabels);
    type.Field("valueLabels", &UIGuardianCollectionResult::valueLabels);
    type.Field("leftObj", &UIGuardianCollectionResult::leftObj);
    type.Field("rightObj", &UIGuardianCollectionResult::rightObj);
    type.Field("btnLabel", &UIGuardianCollectionResult::btnLabel);
    type.Field("collectionBtn", &UIGuardianCollectionResult::collectionBtn);
    type.Field("effects", &UIGuardianCollectionResult::effects).Optional();
    type.Method("Close", &UIGuardianCollectionResult::Close);
    type.Method("openCollectionUI", &UIGuardianCollectionResult::openCollectionUI);
}

void UIGuardianCollectionResult::OnDestroy() {
    // A popup that has since registered itself as the instance keeps its place.
    if (instance == this) instance = nullptr;
}

void UIGuardianCollectionResult::OnShow() {
    // Blanked before anything else, because bonuses skipped below and label pairs beyond the
    // collection's bonuses get no text later.
    for (const Ref<Label>& label : attrLabels) label->SetText(" ");
    for (const Ref<Label>& label : valueLabels) label->SetText(" ");
    std::vector<int>* queue = UIGame::instance ? &UIGame::instance->CollectionResultList : nullptr;
    if (!queue || queue->empty()) return Close();
    const int index = queue->front();
    // Off the queue before the row is looked up: an index without a row closes this popup, and if
    // it stayed in front the next popup would meet it again.
    queue->erase(queue->begin());
    const bool isLast = queue->empty();
    btnLabel->SetText(isLast ? "확인" : "다음");
    // Only with the last entry, since openCollectionUI does not go on to the next popup.
    collectionBtn->SetActive(isLast);
    // Alone, the close button stands in the middle.
    if (const Ref<Node> buttons = GetNode().FindInTree("Buttons")) buttons->Get<Widget>()->Reflow();

    const Collection* collection = FindCollection(index);
    if (!collection) return Close();
    titleLabel->SetText(collection->desc);
    // The side nodes stand at the ends of the drawn text, so the text must be set before it is
    // measured. A width of 121 gives 60 and puts them at -60 and 60.
    const int halfWidth = static_cast<int>(titleLabel->TextSize().x) / 2;
    leftObj->SetLocalPosition({static_cast<float>(-halfWidth), 0, 0});
    rightObj->SetLocalPosition({static_cast<float>(halfWidth), 0, 0});

    for (const int guardian : collection->guardian_index) {
        if (guardian == 0) continue;
        const Ref<Node> icon =
            UIObjectPool::instance->OpenUI(UI_TYPE::UIGUARDIANCOLLECTION_RESULT_ICON, Ref<Node>(&iconRoot->GetNode()));
        if (const auto drawn = icon ? icon->Get<UIGuardianCollectionResulticon>() : nullptr) drawn->seticon(guardian);
    }
    iconRoot->Reposition();

    const size_t bonuses = std::min({collection->attr_type.size(), attrLabels.size(), valueLabels.size()});
    for (size_t bonus = 0; bonus < bonuses; ++bonus) {
        const std::string& key = collection->attr_type[bonus];
        const int value = collection->attr_value[bonus];
        // A skipped bonus leaves its own label pair blank; the later ones do not move up.
        if (key.empty() || value == 0) continue;
        const int code = CommonUtil::GetAttributeTextIndex(key);
        attrLabels[bonus]->SetText(CommonUtil::GetAttributeText(code));
        valueLabels[bonus]->SetText(
            CommonUtil::ConvertValueStringFormat(value, CommonUtil::GetAttributeTextFormatType(code)));
    }
    // Without a tween on the title the effect is not played either.
    if (!titleLabel->GetNode().Get<Tween>()) return;
    RestartTweens(Ref<Node>(&titleLabel->GetNode()));
    if (effects.empty() || !effects.front()) return;
    effects.front()->GetNode().SetActive(true);
    effects.front()->Stop();
    effects.front()->Play();
}

void UIGuardianCollectionResult::Close() {
    SetActive(false);
}

// The popup goes, and the next queued collection takes its place.
void UIGuardianCollectionResult::OnHide() {
    // A parent that goes inactive can hide the popup while ActiveSelf stays true; that is no
    // closing, and the queue must not advance.
    if (ActiveSelf() || isChained_) return;
    isChained_ = true;
    GetNode().Destroy();
    if (UIGame::instance) UIGame::instance->OpenCollectionResult();
}

void UIGuardianCollectionResult::openCollectionUI() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::GUARDIAN_COLLECTION);
    // Set before Destroy, so that a hide caused by it returns at the flag in OnHide.
    isChained_ = true;
    GetNode().Destroy();
}

}  // namespace halcyra
