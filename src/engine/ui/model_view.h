// Shows what a camera sees, as a widget: for characters, guardians and stages inside a screen.
//
//     <ModelView size="400 560" camera="StageCamera">
//       <Node name="Stage" layer="UI_Char">
//         <Camera name="StageCamera" position="0 1 5" rotation="0 180 0" layers="UI_Char" ignoresEnvironment="true"
//                 background="Color" backgroundColor="00000000"/>
//         <Light rotation="30 150 0" layers="UI_Char"/>
//         <Node bind="modelRoot"/>
//       </Node>
//     </ModelView>
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/sprite.h"

namespace halcyra {

class ModelView : public Picture {
public:
    static void Describe(Type<ModelView>& type);

    // The camera's ray through a place of the interface, such as a pointer's.
    Ray RayThrough(Vec2 layoutPosition) const;

    Ref<Camera> camera;

protected:
    void OnShow() override { LateUpdate(); }
    // Keeps the camera's target as large as the widget is in the window.
    void LateUpdate() override;
    std::optional<Vec2> NaturalSize(float /*width*/) override { return std::nullopt; }
};

}  // namespace halcyra
