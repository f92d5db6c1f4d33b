// Makes windows and list rows from their templates, by id, and keeps the rows' templates at hand between uses.
#pragma once

#include <map>

#include "data/mono_singleton.h"
#include "ui/shell/ui_type.h"

namespace halcyra {

class UIObjectPool : public MonoSingleton<UIObjectPool> {
public:
    struct PoolObj {
        Ref<Node> origin;
        DateTime time;  // of the last use
    };

    static void Describe(Type<UIObjectPool>& type);

    // A fresh copy without a parent, which has been sent "UIInit". Empty, with a line in the log, without a template.
    Ref<Node> OpenUI(UI_TYPE type);
    // The same as the last child of `root`, with its transform reset.
    Ref<Node> OpenUI(UI_TYPE type, Ref<Node> root);
    // The same, for the component on the copy's root.
    template <class T>
    Ref<T> Open(UI_TYPE type, Ref<Node> root) {
        const Ref<Node> node = OpenUI(type, root);
        return node ? node->Get<T>() : nullptr;
    }
    // Logs why, when it cannot.
    bool CanOpen(UI_TYPE type) const { return static_cast<bool>(LoadTemplate(type)); }

    std::map<UI_TYPE, PoolObj> uiObjectList;
    Ref<Node> hideRoot;

private:
    void Init() override;
    void OnShow() override;

    static Ref<Node> LoadTemplate(UI_TYPE type);
    Ref<Node> MasterCopy(UI_TYPE type);
    Routine ArrangeObj();
};

}  // namespace halcyra
