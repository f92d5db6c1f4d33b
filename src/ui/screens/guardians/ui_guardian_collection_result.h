// The popup that tells of a completed guardian collection, one at a time from the HUD's queue: its name, its guardians
// and its bonuses. The last one of the queue leads on to the collections page.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class Label;
class ParticleEmitter;

class UIGuardianCollectionResult : public Component {
public:
    static inline Ref<UIGuardianCollectionResult> instance;

    static void Describe(Type<UIGuardianCollectionResult>& type);

    // The close button: the next queued collection follows.
    void Close();
    // The button of the last one.
    void openCollectionUI();

    Ref<Label> titleLabel;
    Ref<Grid> iconRoot;
    std::vector<Ref<Label>> attrLabels;
    std::vector<Ref<Label>> valueLabels;
    Ref<Node> leftObj;
    Ref<Node> rightObj;
    Ref<Label> btnLabel;
    Ref<Node> collectionBtn;
    // The first one plays with the title's tween.
    std::vector<Ref<ParticleEmitter>> effects;

protected:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    bool isChained_ = false;
};

}  // namespace halcyra
