/*
 * Plays the draw of new options and ends on the result. StartEffect resets the popup and starts
 * the routine StartSlotChange, which spins the reels, waits for the public isRecv to turn true,
 * reads the record again and fills the lines. SkipDirection stops the routine and shows the lines
 * at once, while GiveUp closes the popup if the answer is still awaited. currRoutine ties these
 * together: while it is set, the back action is held and GiveUp can act, so each way out of the
 * routine has to clear it.
 */
#include "ui/screens/blacksmith/ui_black_smith_popup_option_effect.h"

#include <utility>

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/attributes.h"
#include "data/util/item_rules.h"
#include "data/util/nodes.h"
#include "engine/audio/sound_source.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_option_change.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// These waits are in seconds: between a drawn line's name and its value, after each line of a full
// draw, and before the confirm button. With a loopTime of 1 and a prompt answer, three lines take
// 1 + 3 x 0.3 + 0.2 = 2.1 seconds.
constexpr float kValueDelay = 0.5f;
constexpr float kLineDelay = 0.3f;
constexpr float kIconDelay = 0.2f;

// One name for each row of the combat rate table, so the table's length sets the length of a reel.
std::vector<std::string> ReelNames() {
    std::vector<std::string> names;
    for (const auto& row : GetTable<TXGameTable::XML_GameData_Table>()->CombatRates()) {
        names.push_back(CommonUtil::GetAttributeText(CommonUtil::GetAttributeTextIndex(row.attr)));
    }
    return names;
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_PopupOptionEffect);

void UIBlackSmith_PopupOptionEffect::Describe(Type<UIBlackSmith_PopupOptionEffect>& type) {
    type.Base<UIPopupBase>();
    type.Field("NameSlots", &UIBlackSmith_PopupOptionEffect::NameSlots);
    type.Field("cashingObj", &UIBlackSmith_PopupOptionEffect::cashingObj);
    type.Field("loopTime", &UIBlackSmith_PopupOptionEffect::loopTime);
    type.Field("ResultItemIcon", &UIBlackSmith_PopupOptionEffect::ResultItemIcon);
    type.Field("itemName", &UIBlackSmith_PopupOptionEffect::itemName);
    type.Field("TitleLabel", &UIBlackSmith_PopupOptionEffect::TitleLabel);
    type.Field("StatusLabels", &UIBlackSmith_PopupOptionEffect::StatusLabels);
    type.Field("effects", &UIBlackSmith_PopupOptionEffect::effects);
    type.Field("iconEffectObj", &UIBlackSmith_PopupOptionEffect::iconEffectObj);
    type.Field("EffectObj", &UIBlackSmith_PopupOptionEffect::EffectObj);
    type.Field("confirmBtn", &UIBlackSmith_PopupOptionEffect::confirmBtn);
    type.Field("skipBtn", &UIBlackSmith_PopupOptionEffect::skipBtn);
    type.Field("resultTweenScale", &UIBlackSmith_PopupOptionEffect::resultTweenScale);
    type.Method("SkipDirection", &UIBlackSmith_PopupOptionEffect::SkipDirection);
    type.Method("OnClickConfirmBtn", &UIBlackSmith_PopupOptionEffect::OnClickConfirmBtn);
}

// The reels are made once: each is shuffled from the order that the one before left.
void UIBlackSmith_PopupOptionEffect::OnCreate() {
    instance = this;
    std::vector<std::string> names = ReelNames();
    // Every entry moves by the same distance, so the spacing holds during the spin. With 20 names
    // the travel is 600, and the entry at index 3 goes from 96 down to -504.
    const float travel = kEntryTravel * static_cast<float>(names.size());
    for (const Ref<Node>& reel : NameSlots) {
        ShuffleStringList(names);
        for (size_t j = 0; j < names.size(); ++j) {
            const Ref<Node> entry = Instantiate(cashingObj, reel);
            CommonUtil::InitTransform(entry);
            entry->SetActive(true);
            if (const Ref<Label> label = entry->GetInTree<Label>(Node::Search::All)) label->SetText(names[j]);
            const Vec3 start(0, kEntryHeight * static_cast<float>(j), 0);
            entry->SetLocalPosition(start);
            // Both ends are set for each entry, because each starts at its own height.
            if (const Ref<PositionTween> tween = entry->Get<PositionTween>()) {
                tween->from = start;
                tween->to = start - Vec3(0, travel, 0);
            }
        }
        // A finished reel stays hidden until the routine shows it on a line that is being drawn.
        reel->SetActive(false);
    }
}

void UIBlackSmith_PopupOptionEffect::OnShow() {
    UIPopupBase::OnShow();
    HideReels();
}

void UIBlackSmith_PopupOptionEffect::OnHide() {
    UIPopupBase::OnHide();
    // Closing the popup cuts off sounds that are still playing.
    Clearauido();
}

// The answer to an earlier draw says nothing of this one: the reels wait for their own.
void UIBlackSmith_PopupOptionEffect::StartEffect(int64_t uid, uint8_t slotnum) {
    // A draw may follow another in the same popup, so everything the last one left is reset: the
    // result effect, the tween, the lines and the buttons. The old routine is stopped before the
    // new id and slot are stored, as it reads both after its waits.
    SetActive(true);
    EffectObj->SetActive(false);
    resultTweenScale->SetEnabled(true);
    resultTweenScale->Rewind();
    if (currRoutine) StopRoutine("StartSlotChange");
    currRoutine = nullptr;
    isRecv = false;
    waitsForAnswer_ = true;
    itemUID = uid;
    slotNum = slotnum;
    HideReels();
    for (size_t i = 0; i < StatusLabels.size(); ++i) {
        StatusLabels[i].name->SetActive(false);
        // There may be fewer effects than lines, so the index is tested.
        if (i < effects.size()) effects[i]->SetActive(false);
    }
    confirmBtn->SetActive(false);
    skipBtn->SetActive(true);
    TitleLabel->SetText("옵션변경중");
    iconEffectObj->SetActive(false);
    // The handle is kept because HoldsBack, SkipDirection and GiveUp all test it.
    currRoutine = StartRoutine("StartSlotChange", StartSlotChange());
}

void UIBlackSmith_PopupOptionEffect::SkipDirection() {
    // The routine has to stop first, or it would go on to write over the lines filled below.
    if (currRoutine) StopRoutine("StartSlotChange");
    currRoutine = nullptr;
    const Shared<ItemData> item = Record();
    if (item && UIBlackSmith_OptionChange::instance) UIBlackSmith_OptionChange::instance->_UISourceItemInfo(*item);
    // Without a record the count is 0, so the loop that reads through item does not run. The
    // buttons still change over, which leaves a way to close the popup.
    const int lines = item ? CommonUtil::GetOptionNum(item->grade) : 0;
    for (int i = 0; i < lines && i < std::ssize(StatusLabels); ++i) {
        if (i < std::ssize(NameSlots)) NameSlots[i]->SetActive(false);
        StatusLabels[i].name->SetActive(true);
        StatusLabels[i].value->SetActive(true);
        FillLine(StatusLabels[i], *item, i);
    }
    EffectObj->SetActive(true);
    confirmBtn->SetActive(true);
    skipBtn->SetActive(false);
    Clearauido();
}

void UIBlackSmith_PopupOptionEffect::GiveUp() {
    // After a skip currRoutine is null, so a late refusal leaves the popup open with its confirm
    // button. Once the answer has been seen, waitsForAnswer_ is false and the reveal runs to its
    // end.
    if (!currRoutine || !waitsForAnswer_) return;
    StopRoutine("StartSlotChange");
    currRoutine = nullptr;
    waitsForAnswer_ = false;
    SetActive(false);
}

void UIBlackSmith_PopupOptionEffect::OnClickConfirmBtn() {
    SetActive(false);
}

// Swaps two random places, as many times as there are names. The upper bound of Int has to be
// exclusive: with 5 names the places are 0 to 4, and a 5 would reach past the end. An empty list
// makes no pass.
void UIBlackSmith_PopupOptionEffect::ShuffleStringList(std::vector<std::string>& list) {
    const int count = static_cast<int>(list.size());
    for (int pass = 0; pass < count; ++pass) {
        const int first = Random().Int(0, count);
        const int second = Random().Int(0, count);
        std::swap(list[first], list[second]);
    }
}

Routine UIBlackSmith_PopupOptionEffect::StartSlotChange() {
    Shared<ItemData> item = Record();
    if (!item) {
        // Leaving early clears the handle, so the back action is not held by a routine that has
        // ended.
        currRoutine = nullptr;
        co_return;
    }
    ResultItemIcon->SetItemData(item);
    itemName->SetText(item->item_name);
    const int lines = std::min<int>(CommonUtil::GetOptionNum(item->grade), std::ssize(StatusLabels));
    const int drawn = slotNum - 1;
    // Showing a reel also empties the line's value, so that the old number does not stand beside
    // the spinning names. Hiding one leaves the value alone.
    const auto showReel = [&](int i, bool shown) {
        if (i < std::ssize(NameSlots)) NameSlots[i]->SetActive(shown);
        if (shown && i < std::ssize(StatusLabels)) StatusLabels[i].value->SetText("");
    };
    // Only the lines that the item has are shown.
    for (int i = 0; i < std::ssize(StatusLabels); ++i) {
        if (const Ref<Node> row = StatusLabels[i].name->GetNode().Parent()) row->SetActive(i < lines);
    }
    if (slotNum != 0) {
        showReel(drawn, true);
        // The lines that are not drawn keep their current options in view while the one reel
        // spins.
        for (int i = 0; i < lines; ++i) {
            if (i == drawn) continue;
            StatusLabels[i].name->SetActive(true);
            FillLine(StatusLabels[i], *item, i);
        }
    } else {
        for (int i = 0; i < lines; ++i) showReel(i, true);
    }
    PlaySound("UI_Slot_01");
    // The reels spin for at least loopTime. With a loopTime of 1, an answer after 0.2 seconds is
    // shown at 1 second, and one after 3 seconds at 3.
    co_await Seconds(loopTime);
    co_await Until([this] { return isRecv; });
    isRecv = false;
    // From here on GiveUp does nothing, and the result plays out.
    waitsForAnswer_ = false;

    // The record is looked up again after the wait, because the pointer taken before it may be to
    // the old options, or the item may be gone.
    item = Record();
    if (!item) {
        currRoutine = nullptr;
        co_return;
    }
    TitleLabel->SetText("옵션변경 결과");
    if (slotNum != 0) {
        // A slot beyond the item's lines reveals nothing, but the routine still goes on to the
        // confirm button.
        if (drawn < lines) {
            const StatusLabel& line = StatusLabels[drawn];
            showReel(drawn, false);
            line.value->SetActive(false);
            line.name->SetActive(true);
            // The name appears first, without its range. Half a second later FillLine writes it
            // again with the range and shows the value.
            line.name->SetText(CommonUtil::GetAttributeText(item->GetSubOptionType(drawn)));
            co_await Seconds(kValueDelay);
            line.value->SetActive(true);
            FillLine(line, *item, drawn);
            Burst(drawn);
            PlaySound("UI_Slot_02");
        }
    } else {
        for (int i = 0; i < lines; ++i) {
            showReel(i, false);
            StatusLabels[i].name->SetActive(true);
            StatusLabels[i].value->SetActive(true);
            FillLine(StatusLabels[i], *item, i);
            Burst(i);
            PlaySound("UI_Slot_02");
            // The pause comes after each line, so three lines stop at 0, 0.3 and 0.6 seconds.
            co_await Seconds(kLineDelay);
        }
    }
    iconEffectObj->SetActive(true);
    co_await Seconds(kIconDelay);
    // The tab gets the new lines only at this point; sooner, it would show the result while the
    // reels were still turning.
    if (UIBlackSmith_OptionChange::instance) UIBlackSmith_OptionChange::instance->_UISourceItemInfo(*item);
    EffectObj->SetActive(true);
    confirmBtn->SetActive(true);
    skipBtn->SetActive(false);
    currRoutine = nullptr;
    Clearauido();
}

// Looks the item up by id at each call instead of holding on to a record, so callers get the
// present one. It is null without a local player, and each caller tests for that.
Shared<ItemData> UIBlackSmith_PopupOptionEffect::Record() const {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->itemList.Get(itemUID) : nullptr;
}

// Uses the tab's own text methods, so a line reads the same in the popup and in the tab.
void UIBlackSmith_PopupOptionEffect::FillLine(const StatusLabel& line, const ItemData& item, int index) {
    line.name->SetText(UIBlackSmith_OptionChange::OptionName(item, index));
    line.value->SetText(UIBlackSmith_OptionChange::OptionValue(item, index));
}

void UIBlackSmith_PopupOptionEffect::Burst(int line) {
    if (line >= std::ssize(effects)) return;
    effects[line]->SetActive(true);
    // Stop comes before Play so that a burst left running by an earlier line or draw begins anew.
    effects[line]->Stop();
    effects[line]->Play();
}

void UIBlackSmith_PopupOptionEffect::PlaySound(std::string_view name) {
    if (!UIBlackSmith::instance) return;
    // Each source is remembered so that Clearauido can stop it; a sound that did not start is not
    // kept.
    if (const Ref<SoundSource> source = UIBlackSmith::instance->PlayBlackSmithSound(name)) audiolist.push_back(source);
}

void UIBlackSmith_PopupOptionEffect::Clearauido() {
    for (const Ref<SoundSource>& source : audiolist) {
        if (source) source->Stop();
    }
    audiolist.clear();
}

void UIBlackSmith_PopupOptionEffect::HideReels() {
    for (const Ref<Node>& reel : NameSlots) reel->SetActive(false);
}

}  // namespace halcyra
