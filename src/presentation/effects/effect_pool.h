// Hands out copies of effects, and reuses those that have ended. Paths may have any case and either slash.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/mono_singleton.h"

namespace halcyra {

class AutoDestroy;
class ObjectData;
struct StateGraph;

class EffectPool : public MonoSingleton<EffectPool> {
public:
    // The copies of one path that can be out at a time, besides the first. One more takes over the oldest.
    static constexpr size_t MAX_EFFECT_COUNT = 20;

    // A playing copy without a parent, for the caller to place; empty when there is no such effect. Its AutoDestroy
    // joins `tracked`, if that is given, and remembers `oid`.
    Ref<Node> LoadEffect(const std::string& path, std::vector<Ref<AutoDestroy>>* tracked = nullptr, int oid = 0);
    // For AutoDestroy, which holds the key.
    void ReturnEffect(const std::string& key, Ref<Node> effect);
    // What is still playing is destroyed when it ends.
    void ClearAll();

    // Load the effects that a body's motions name, so that the first use of a skill does not stall.
    void PreLoadPlayerDataEffect(const ObjectData& object);
    void PreLoadPlayerDataEffect(const StateGraph& controller);
    void CreatePrefabPool(const std::string& path);
    // The template of a path.
    Ref<Node> AddEffectData(const std::string& path);

private:
    struct cEffectInfo {
        // The first copy, from which the others are made. It is in neither list.
        Ref<Node> orgEffect;
        std::deque<Ref<Node>> readyEffect;
        // The oldest first.
        std::deque<Ref<Node>> runningEffect;
    };

    void Init() override;
    Ref<Node> Take(const std::string& key);
    void Park(Node& effect);

    std::map<std::string, cEffectInfo> effectDataList_;
    std::map<std::string, Ref<Node>> dataList_;
    std::map<std::string, std::vector<Ref<Node>>> prefabList_;
};

}  // namespace halcyra
