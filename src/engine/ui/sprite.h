// Widgets that show a picture: a named sprite of the atlases, or any texture.
#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace halcyra {

class Texture;
struct SpriteArt;

// The way in which a sprite appears as its fill amount rises. The round ones start at the top.
enum class FillDirection { None, Right, Left, Up, Down, Clockwise, Counterclockwise };

class Sprite : public Widget {
public:
    static void Describe(Type<Sprite>& type);

    // "" and " " draw nothing. The size stays; `FitContent` takes the sprite's own.
    const std::string& SpriteName() const { return sprite_; }
    void SetSprite(std::string_view name);
    // The atlas that is asked first. Sprites are found without one.
    const std::string& AtlasName() const { return atlas_; }
    void SetAtlas(std::string_view name);
    // Zero without a sprite.
    Vec2 SpriteSize();

    float FillAmount() const { return amount_; }
    // Clamped to [0, 1]. A sprite without a fill direction fills to the right.
    void SetFillAmount(float amount) { amount_ = Clamp01(amount); }
    void SetFillDirection(FillDirection direction) { fill_ = direction; }
    void SetFlip(bool horizontally, bool vertically = false);

    void Paint(Painter& painter) override;

protected:
    std::optional<Vec2> NaturalSize(float width) override;

private:
    const SpriteArt* Art();
    Rect FilledRect(const Rect& whole) const;
    void PaintSlices(Painter& painter, const SpriteArt& art, const Rect& uvs) const;
    void PaintSector(Painter& painter, const SpriteArt& art, const Rect& uvs) const;

    std::string sprite_;
    std::string atlas_;
    FillDirection fill_ = FillDirection::None;
    float amount_ = 1;
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
    bool round_ = false;  // Only the disc inside the rectangle shows.
    std::optional<const SpriteArt*> art_;
};

// Shows a loaded image, a video or what a camera draws.
class Picture : public Widget {
public:
    static void Describe(Type<Picture>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void Paint(Painter& painter) override;

protected:
    std::optional<Vec2> NaturalSize(float width) override;

private:
    std::shared_ptr<Texture> texture_;
};

// Paints a plain rectangle.
void PaintSolid(Painter& painter, const Rect& area, Color color);

}  // namespace halcyra
