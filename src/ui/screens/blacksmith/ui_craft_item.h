// One recipe of a craft list: its name, its product, and each material with what the bag holds of it. The row asks
// the open craft screen for its recipe and hands its taps to it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class Label;
class Sprite;
class UIPopupItemIcon;

class UICraft_Item : public Component {
public:
    static void Describe(Type<UICraft_Item>& type);

    void SetItem(int index);
    void ClearUI();
    void ShowCheck();
    void OnClickItem();

    int craft_index = 0;
    float materialItemIconScale = 0.7f;

private:
    // The material slots are laid out on the next frame, once they have their sizes.
    void Update() override;

    bool relayout_ = false;
    Ref<Sprite> spr_check;
    Ref<Label> nameLabel;
    Ref<UIPopupItemIcon> CraftItemIcon;
    Ref<Grid> MaterialtemIconSlot;
    std::vector<Ref<Label>> MateirialItemNumLabels;
    // The dark foot under each count, shown only under a listed material.
    std::vector<Ref<Sprite>> MaterialFeet;
};

// On a pipe of the item craft screen: once its flow has run, the craft effect plays and the pipe hides again.
class UICraftPipeEffect : public Component {
public:
    static void Describe(Type<UICraftPipeEffect>& type);

    void StartCraftEffect();

    float seconds = 0.8f;

private:
    void OnShow() override;
};

}  // namespace halcyra
