// Paints one sprite of an atlas description, layer upon layer.
#pragma once

#include <map>
#include <string>

#include "base/xml.h"
#include "engine/render/image.h"
#include "tools/pack/atlas/shape_tools.h"

namespace halcyra {

class Artist {
public:
    // Takes the <Shape> children of `document` as further glyphs.
    void AddShapesFrom(const XmlElement& document);

    // `art` is an <Art> element. The picture has premultiplied alpha.
    Image Paint(const XmlElement& art);

private:
    struct Easel;

    // In pixels, centred on the origin, for a layer that may take up `room`.
    Outline OutlineOf(const XmlElement& layer, Vec2 room, const Easel& easel);
    // The layer's outline in place, in pixels from the picture's corner.
    Outline PlaceOutline(const XmlElement& layer, const Easel& easel);

    ShapeTools tools_;
    std::map<std::string, Outline> shapes_;
};

}  // namespace halcyra
