/*
 * Shows the system string chosen by a forced type, and quits the engine when the box is hidden.
 */
#include "app/boxes/ui_forced_warnning.h"

#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"

namespace halcyra {
namespace {

// In the order of FORCED_TYPE.
constexpr std::array kTexts{20061, 30001, 30000, 30004};

}  // namespace

HALCYRA_COMPONENT(UIForcedWarnning);

void UIForcedWarnning::Describe(Type<UIForcedWarnning>& type) {
    type.Field("label", &UIForcedWarnning::label);
    type.Method("ClickOk", &UIForcedWarnning::ClickOk);
}

void UIForcedWarnning::OnHide() {
    Engine::Current().Quit();
}

void UIForcedWarnning::SetForcedType(FORCED_TYPE type) {
    forcedType_ = type;
    // The type is an index: value 1 picks string 30001. A value past the end of the array makes
    // at() throw, so a new type needs its entry in kTexts.
    if (const auto text = GetTable<XML_SystemString_Table>()->Find(kTexts.at(static_cast<size_t>(type)))) {
        label->SetText(text->path);
    } else {
        GetNode().Destroy();
    }
}

}  // namespace halcyra
