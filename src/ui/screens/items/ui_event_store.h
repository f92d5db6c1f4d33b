// The goods of the season's merchant, whose store and sale period the template names.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"

#include "ui/screens/items/npc_store.h"

namespace halcyra {

class UIEventStore : public NpcStore {
public:
    static inline Ref<UIEventStore> instance;

    static void Describe(Type<UIEventStore>& type);

    // The first and the last day of the sale, as dates: "2025-06-09".
    std::string saleStart;
    std::string saleEnd;
    Ref<Label> periodLabel;
    Ref<Label> timeLeftLabel;

private:
    void OnCreate() override;
    void Update() override;

    void ShowPeriod();
    std::string TimeLeftText() const;

    std::optional<DateTime> start_;
    // The moment after the last day.
    std::optional<DateTime> end_;
};

}  // namespace halcyra
