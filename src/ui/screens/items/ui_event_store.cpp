#include "ui/screens/items/ui_event_store.h"

#include <cmath>
#include <optional>

#include "base/date_time.h"
#include "base/format.h"
#include "engine/ui/label.h"
#include "world/shop/shop_manager.h"

namespace halcyra {
namespace {

constexpr const char* kShownDate = "yyyy/MM/dd";

}  // namespace

HALCYRA_COMPONENT(UIEventStore);

void UIEventStore::Describe(Type<UIEventStore>& type) {
    type.Base<NpcStore>();
    type.Field("store_index", &UIEventStore::store_index);
    type.Field("saleStart", &UIEventStore::saleStart);
    type.Field("saleEnd", &UIEventStore::saleEnd);
    type.Field("periodLabel", &UIEventStore::periodLabel);
    type.Field("timeLeftLabel", &UIEventStore::timeLeftLabel);
}

void UIEventStore::OnCreate() {
    instance = this;
    ListAll();
    ShowPeriod();
}

// The time left changes under an open store.
void UIEventStore::Update() {
    const std::string text = TimeLeftText();
    if (timeLeftLabel->Text() != text) timeLeftLabel->SetText(text);
}

void UIEventStore::ShowPeriod() {
    const std::optional<DateTime> start = DateTime::Parse(saleStart);
    const std::optional<DateTime> last = DateTime::Parse(saleEnd);
    if (start && last) {
        start_ = start->Date();
        // The sale runs to the end of its last day.
        end_ = last->Date().AddDays(1);
        periodLabel->SetText(Format("{0} ~ {1}", start->ToString(kShownDate), last->ToString(kShownDate)));
    }
    timeLeftLabel->SetText(TimeLeftText());
}

std::string UIEventStore::TimeLeftText() const {
    if (!start_ || !end_) return "";
    const DateTime now = ShopManager::ServerNow();
    if (now < *start_) return "판매 시작 전";
    if (now >= *end_) return "판매 종료";
    // A minute that has begun counts whole, so the last one reads "0시간 1분" and not nothing.
    const TimeSpan left = TimeSpan::FromMinutes(std::ceil((*end_ - now).TotalMinutes()));
    if (left.Days() > 0) return Format("종료까지 {0}일 {1}시간", left.Days(), left.Hours());
    return Format("종료까지 {0}시간 {1}분", left.Hours(), left.Minutes());
}

}  // namespace halcyra
