// The exchange page of the reward centre: three event materials become exchange boxes, and exchange boxes a special
// reward, through the two recipes that the game settings name. It counts the player's stacks, shows how many of each
// exchange are possible and sends up to ten at a press.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records/item_data.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class ParticleEmitter;

class UIChanageEvent : public Component {
public:
    static inline Ref<UIChanageEvent> instance;
    static void Describe(Type<UIChanageEvent>& type);

    static constexpr int kMaterialCount = 3;
    // At most so many exchanges go in one request.
    static constexpr int kMaxExchanges = 10;
    // What the basic exchange reads when its recipe asks for nothing.
    static constexpr int kUnlimited = 1'000'000;
    // A stack takes 15 bytes of a request, whose frame holds so many behind the recipe's numbers.
    static constexpr size_t kMaxMaterialStacks = 67;

    // Recounts and redraws; with `isEffect` the covers that come off play their effect.
    void RefreshItemData(bool isEffect);
    // "0" is the basic exchange, any other number the special one.
    void ChangeBox(const std::string& indexname);
    void ClickRewardInfo();
    void CloseRewardInfo();
    void onclickClose();

    std::vector<Ref<Node>> rawboxDisableObjs;
    std::vector<Ref<Node>> boxDisableObjs;
    Ref<Node> eventPage;
    // What the rewards are, in place of the main view.
    Ref<Node> rewardInfoObj;
    std::array<ItemList, kMaterialCount> item_rawList;
    ItemList sendList;
    std::vector<Ref<Label>> itemRawCountLabels;
    std::array<int, kMaterialCount> totalCount{};
    ItemList boxItemList;
    int totalBoxCount = 0;
    Ref<Label> baseBoxCountLabel;
    int baseBoxCount = 0;
    Ref<Label> specialBoxCountLabel;
    int specialBoxCount = 0;
    int specaialBoxRequestNum = 0;
    std::vector<Ref<ParticleEmitter>> effectList;
    std::vector<Ref<ParticleEmitter>> raweffectList;
    float currTime = 0;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;
    void Update() override;

    void MakeEffects(const std::vector<Ref<Node>>& covers, std::vector<Ref<ParticleEmitter>>& effects);
    // Shows the covers of the slots that the count does not reach, and takes the others off.
    static void Cover(const std::vector<Ref<Node>>& covers, const std::vector<Ref<ParticleEmitter>>& effects, int count,
                      bool isEffect);
    // Adds the stacks that make up `need` to the request; false when they fall short.
    bool Take(const ItemList& stacks, int64_t need);
};

}  // namespace halcyra
