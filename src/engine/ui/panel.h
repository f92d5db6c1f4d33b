// A widget that can clip what is below it and lift it to a layer of its own.
#pragma once

#include "engine/ui/widget.h"

namespace halcyra {

class Panel : public Widget {
public:
    static void Describe(Type<Panel>& type);

    // Everything is drawn by rising layer, across all canvases. Layer 0 means the layer of the panel around this one.
    int DrawLayer() const { return drawLayer_; }
    void SetDrawLayer(int layer) { drawLayer_ = layer; }
    bool Clips() const { return clips_; }
    void SetClips(bool clips) { clips_ = clips; }

    void Restyle(PaintState& state) const override;

private:
    int drawLayer_ = 0;
    bool clips_ = false;
};

}  // namespace halcyra
