// The workshop's screens that hear of the upgrade answers. An answer's values go to the open direction only when
// it is of the answer's own kind; a page of another kind counts as none, so the result still reaches its tab.
#include "net/features/workshop_announcements.h"

#include "ui/screens/blacksmith/directions/ui_direction_guardian_decomposition.h"
#include "ui/screens/blacksmith/directions/ui_direction_item_page.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_decomposition.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/blacksmith/ui_black_smith_popup_option_effect.h"
#include "ui/screens/blacksmith/ui_black_smith_promotion.h"
#include "ui/screens/blacksmith/ui_black_smith_skill_up.h"
#include "ui/screens/blacksmith/ui_black_smith_transcend.h"
#include "ui/screens/blacksmith/ui_black_smith_vested.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_receive.h"

namespace halcyra::WorkshopAnnouncements {
namespace {

// The shards of ordinary and of heroic equipment.
constexpr int kShardItem = 10222;
constexpr int kEssenceItem = 10227;

using UIDirection = UIDirectionPageBase;

void AddReceived(UIPopupReceive& popup, int index, int count) {
    if (count <= 0) return;
    const auto item = MakeShared<ItemData>(index);
    item->itemCount = count;
    popup.AddItemData(item);
}

// The warnings with which the server refuses an upgrade: a full bag, too few red diamonds, too little gold, too few
// stones, a missing item or material, too few scrolls, a level at its cap, no upper transcend stone, too few release
// scrolls and too few inheritance scrolls.
constexpr int kRefusals[] = {5001, 5002, 5004, 6001, 6002, 6004, 20002, 20139, 20163, 20205};

}  // namespace

void Enchanted(uint8_t before, uint8_t after) {
    const Ref<UIBlackSmith_Enchant> tab = UIBlackSmith_Enchant::instance;
    if (const Ref<UIDirectionEnchant> page = UIDirection::Of<UIDirectionEnchant>()) {
        page->berforeLevel = before;
        page->enchantLevel = after;
        if (tab) tab->StartDelayPlay();
    } else if (tab) {
        tab->EnchantOK(before, after);
    }
}

void LevelledUp(int64_t itemUID, uint8_t level, int exp) {
    if (UIBlackSmith_Levelup::instance) UIBlackSmith_Levelup::instance->RecvData(itemUID, level, exp);
}

void Promoted(int64_t itemUID, int nextItemIndex) {
    const Ref<UIBlackSmith_Promotion> tab = UIBlackSmith::instance ? UIBlackSmith_Promotion::instance : nullptr;
    if (const Ref<UIDirectionPromotion> page = UIDirection::Of<UIDirectionPromotion>()) {
        page->itemIID = itemUID;
        page->next_item_index = nextItemIndex;
        if (tab) tab->StartDelayPlay();
    } else if (tab) {
        tab->PromotionOK(nextItemIndex, itemUID);
    }
}

void OptionsRolled() {
    if (UIBlackSmith_PopupOptionEffect::instance) UIBlackSmith_PopupOptionEffect::instance->isRecv = true;
}

void Composed(int64_t itemUID, std::optional<int> result) {
    if (const Ref<UIDirectionCompose> page = UIDirection::Of<UIDirectionCompose>()) {
        page->itemIID = itemUID;
        if (result) page->isSuccess = *result;
        page->PlayDirection();
    } else if (const Ref<UIBlackSmith_Compose> tab = UIBlackSmith_Compose::instance) {
        if (result.value_or(1) == 1) {
            tab->ComposeOK(itemUID, 0);
        } else {
            tab->ComposeFail(itemUID, 0);
        }
    }
}

void Transcended(int64_t itemUID, int level, int before) {
    const Ref<UIBlackSmith_Transcend> tab = UIBlackSmith_Transcend::instance;
    if (const Ref<UIDirectionTranscend> page = UIDirection::Of<UIDirectionTranscend>()) {
        page->itemIID = itemUID;
        page->base_trans_level = level;
        page->before_trans_level = before;
        if (tab) tab->StartDelayPlay();
    } else if (tab) {
        tab->TranscendOK(itemUID, level, before);
    }
}

// A page of another kind is left alone, and then nothing shows.
void SkillLevelled(int64_t itemUID, int level, int before, int bonus) {
    const Ref<UIBlackSmith_SkillUp> tab = UIBlackSmith_SkillUp::instance;
    if (const Ref<UIDirectionSkillup> page = UIDirection::Of<UIDirectionSkillup>()) {
        page->ItemUID = itemUID;
        page->Skill_Level = level;
        page->Skill_level_before = before;
        page->Skill_Bonus = bonus;
        if (tab) tab->StartDelayPlay();
    } else if (!UIDirection::instance && tab) {
        tab->SkillUpOK(itemUID, level, before, bonus);
    }
}

void GuardianCardsDecomposed() {
    if (const auto page = UIDirection::Of<UIDirectionGuardianDecomposition>()) {
        page->StartDirectionRoutine();
    } else if (UIGuardianDecompositionPage::instance) {
        UIGuardianDecompositionPage::instance->OpenResultPopup();
    }
}

void Decomposed(int shards, int essences) {
    const Ref<UIBlackSmith_Decomposition> tab = UIBlackSmith_Decomposition::instance;
    if (tab && tab->Shown()) tab->ClearSendList();
    if (!UIGameMenu::instance) return;
    UIGameMenu::instance->OpenMenu(UI_TYPE::POPUPITEMRECEIVE);
    const Ref<UIPopupReceive> popup = UIPopupReceive::instance;
    if (!popup) return;
    AddReceived(*popup, kShardItem, shards);
    AddReceived(*popup, kEssenceItem, essences);
    popup->SetItemList();
}

void BindingReleased(const Shared<ItemData>& item) {
    const Ref<UIBlackSmith_Vested> tab = UIBlackSmith_Vested::instance;
    if (tab && tab->Shown()) tab->OpenResult(item);
}

void Inherited(int64_t itemUID) {
    if (const Ref<UIDirectionInheritance> page = UIDirection::Of<UIDirectionInheritance>()) {
        page->itemIID = itemUID;
        page->PlayDirection();
    } else if (UIBlackSmith_Inheritance::instance) {
        UIBlackSmith_Inheritance::instance->OpenResult(itemUID);
    }
}

// The option change waits in its reels rather than behind the workshop's lock.
void Refused(int text) {
    if (std::ranges::find(kRefusals, text) == std::end(kRefusals)) return;
    if (UIBlackSmith::instance) UIBlackSmith::instance->GiveUpRequest();
    if (UIBlackSmith_PopupOptionEffect::instance) UIBlackSmith_PopupOptionEffect::instance->GiveUp();
}

}  // namespace halcyra::WorkshopAnnouncements
