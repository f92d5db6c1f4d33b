// Hands out copies of effects, and reuses those that have ended.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "data/mono_singleton.h"

namespace halcyra {

class AutoDestroy;

class EffectPool : public MonoSingleton<EffectPool> {
public:
    Ref<Node> LoadEffect(const std::string& /*path*/, Ref<Node> /*root*/, std::vector<Ref<AutoDestroy>>* /*tracked*/,
                         int /*oid*/) {
        NotBuilt();
        return {};
    }
    void ClearAll() { NotBuilt(); }
    void PreLoadPlayerDataEffect() { NotBuilt(); }
};

}  // namespace halcyra
