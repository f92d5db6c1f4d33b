// The run's settings store: Settings::instance->GetInt("Resolution", 1).
#pragma once

#include "engine/platform/settings_store.h"
#include "engine/scene/global.h"

namespace halcyra {

class Settings : public SettingsStore {
public:
    static constexpr Global<Settings> instance{};
};

}  // namespace halcyra
