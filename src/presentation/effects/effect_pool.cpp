/*
 * Lends out effect copies by path and takes them back when they end. LoadEffect asks Take for a
 * copy and prepares its AutoDestroy, which holds the key that ReturnEffect needs to bring the copy
 * home. For each key effectDataList_ keeps a first copy, the running ones and the ready ones;
 * ReturnEffect moves a copy from running to ready and parks it. Preloading is separate, filling
 * dataList_ with templates and prefabList_ with parked copies.
 */
#include "presentation/effects/effect_pool.h"

#include <algorithm>

#include "app/resources/resource_manager.h"
#include "base/log.h"
#include "characters/char_animator.h"
#include "engine/animation/animator.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/effet_parameter.h"

namespace halcyra {
namespace {

constexpr int kPreloadedCopies = 20;

std::string KeyOf(const std::string& path) {
    // Both spellings of a path must lead to one entry, so Fx\A.prefab and fx/a.prefab share the
    // key fx/a.prefab.
    return ToLower(ReplaceAll(path, "\\", "/"));
}

Ref<Node> TakeFront(std::deque<Ref<Node>>& copies) {
    const Ref<Node> front = copies.front();
    copies.pop_front();
    return front;
}

bool IsUsable(const Ref<Node>& copy) {
    return copy && !copy->Dying();
}

}  // namespace

HALCYRA_COMPONENT(EffectPool);

void EffectPool::Init() {
    // Parked copies are children of this node, so they outlive a scene change along with it.
    GetNode().KeepAcrossScenes();
}

Ref<Node> EffectPool::LoadEffect(const std::string& path, std::vector<Ref<AutoDestroy>>* tracked, int oid) {
    const std::string key = KeyOf(path);
    const Ref<Node> effect = Take(key);
    if (!effect) return nullptr;

    const Ref<AutoDestroy> lifetime = effect->GetOrAdd<AutoDestroy>();
    // A reused copy still carries the marks of its last run. The new oid also tells an earlier
    // borrower, which may still list the copy, that it is no longer theirs.
    lifetime->isDestroy = false;
    lifetime->pool = this;
    lifetime->path = key;
    lifetime->oID = oid;
    lifetime->Reset();
    effect->SetParent(nullptr);
    effect->SetActive(true);
    if (tracked) {
        // A copy taken over while running may already be in this list, so it is removed before it
        // is added again. Entries whose effect is gone are cleared on the way.
        std::erase_if(*tracked, [&](const Ref<AutoDestroy>& entry) { return !entry || entry == lifetime; });
        tracked->push_back(lifetime);
    }
    return effect;
}

Ref<Node> EffectPool::Take(const std::string& key) {
    const auto known = effectDataList_.find(key);
    // The first copy can be destroyed from outside, for instance together with a parent it was
    // attached to. A new one then takes its place, and the two lists of the key are kept.
    if (known == effectDataList_.end() || !IsUsable(known->second.orgEffect)) {
        const Ref<Node> original = ResourceManager::instance->LoadEffect(key);
        if (!original) return nullptr;
        const Ref<Node> first = Instantiate(original);
        effectDataList_[key].orgEffect = first;
        return first;
    }

    cEffectInfo& info = known->second;
    Ref<Node> copy;
    // Ready copies are used first, then the first copy if it is idle, and only then is a new one
    // made. With the first copy and 20 others playing, the next request takes over the oldest of
    // those 20.
    if (!info.readyEffect.empty()) {
        copy = TakeFront(info.readyEffect);
    } else if (!info.orgEffect->ActiveSelf()) {
        return info.orgEffect;
    } else if (info.runningEffect.size() >= MAX_EFFECT_COUNT) {
        copy = TakeFront(info.runningEffect);
    }
    // A copy that is running is switched off here, so that LoadEffect starts it again. If the
    // chosen copy has been destroyed meanwhile, or none was chosen, a new one is made.
    if (IsUsable(copy)) {
        copy->SetActive(false);
    } else {
        copy = Instantiate(info.orgEffect);
    }
    info.runningEffect.push_back(copy);
    return copy;
}

void EffectPool::ReturnEffect(const std::string& key, Ref<Node> effect) {
    if (!IsUsable(effect) || GetNode().Dying()) return;
    const auto known = effectDataList_.find(key);
    // After ClearAll the key may be unknown, and a copy that comes back then has no list to go to.
    if (known == effectDataList_.end()) return effect->Destroy();

    cEffectInfo& info = known->second;
    // Only a copy listed as running moves to the ready list, so returning it twice can't enter it
    // there twice.
    if (std::erase(info.runningEffect, effect) > 0) info.readyEffect.push_back(effect);
    // A copy from before the last ClearAll would take the new pool over its limit.
    const bool belongs = effect == info.orgEffect || std::ranges::count(info.readyEffect, effect) > 0;
    belongs ? Park(*effect) : effect->Destroy();
}

void EffectPool::ClearAll() {
    dataList_.clear();
    for (const auto& [key, info] : std::exchange(effectDataList_, {})) {
        if (info.orgEffect) info.orgEffect->Destroy();
        for (const Ref<Node>& copy : info.readyEffect) {
            if (copy) copy->Destroy();
        }
    }
}

void EffectPool::PreLoadPlayerDataEffect(const ObjectData& object) {
    const Ref<Animator> body = object.animator ? object.animator->animator : nullptr;
    if (body && body->Controller()) PreLoadPlayerDataEffect(*body->Controller());
}

void EffectPool::PreLoadPlayerDataEffect(const StateGraph& controller) {
    for (const StateGraph::State& state : controller.states) {
        for (const ClipEvent& event : state.events) {
            // Clip events also carry sounds and skill numbers; arguments that are not a valid
            // effect record give nothing and are passed over.
            const auto record = effetParameter::Parse(event.argument);
            if (record && !prefabList_.contains(KeyOf(record->sourceName))) CreatePrefabPool(record->sourceName);
        }
    }
}

void EffectPool::CreatePrefabPool(const std::string& path) {
    const Ref<Node> original = AddEffectData(path);
    // No entry is made in prefabList_ for an effect that can't be loaded, so a later preload tries
    // it again.
    if (!original) return;
    for (int i = 0; i < kPreloadedCopies; ++i) {
        const Ref<Node> copy = Instantiate(original);
        Park(*copy);
        prefabList_[KeyOf(path)].push_back(copy);
    }
}

Ref<Node> EffectPool::AddEffectData(const std::string& path) {
    const std::string key = KeyOf(path);
    // The reference points into the map, so the loaded template is stored by the assignment below.
    // A failed load leaves an empty entry, which the next call tries to fill again.
    Ref<Node>& original = dataList_[key];
    if (!original) original = ResourceManager::instance->LoadEffect(key);
    if (!original) LogDebug("Find Not File = {}", key);
    return original;
}

void EffectPool::Park(Node& effect) {
    effect.SetActive(false);
    effect.SetParent(&GetNode());
}

}  // namespace halcyra
