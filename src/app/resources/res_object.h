// Loads one model, with an effect on it if asked, and places it under its own node.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace halcyra {

class ObjectData;

class ResObject : public Component {
public:
    // Is given the model's node: at once when its template was loaded before. A missing model calls nobody.
    using LoadingDoneCallback = std::function<void(Ref<Node>)>;

    static constexpr int kNoClass = -1;

    // `path` is a template's, without ".prefab". Does nothing for an empty one, or once a model is there.
    void StartLoad(std::string_view path, LoadingDoneCallback callback);
    void StartLoadModel(std::string_view path, int type, bool weapon, std::string_view effect,
                        LoadingDoneCallback callback);

    // In lower case.
    const std::string& resPath() const { return resPath_; }
    bool isDone() const { return isDone_; }
    // The content has no such template: the model will never come.
    bool hasFailed() const { return hasFailed_; }

    // These choose the bundle: the world object whose body this is, or else the class and the kind of model.
    Shared<ObjectData> obj;
    int classType = kNoClass;
    bool isWeapon = false;
    std::string effectPath;

private:
    Routine LoadAsync(std::string path, LoadingDoneCallback callback);
    Ref<Node> LoadModelTemplate(const std::string& path) const;
    Ref<Node> LoadEffectTemplate() const;

    std::string resPath_;
    bool isDone_ = false;
    bool hasFailed_ = false;
};

}  // namespace halcyra
