#pragma once

#include "engine/ui/Widget.h"

namespace engine {

struct SpriteFrame;

/// A picture from an atlas, stretched over the node's box. In a layout it has the picture's native size unless given
/// another; a picture with slice borders is sliced unless the mode says otherwise.
class Sprite : public Widget {
public:
    NAMED_MEMBER_ENUM(Mode, Automatic, Simple, Sliced, Tiled, Filled)
    NAMED_MEMBER_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise)
    NAMED_MEMBER_ENUM(Flip, None, Horizontal, Vertical, Both)

    /// Multiplies the tint, from the top of the box to its bottom.
    struct Gradient {
        Color top;
        Color bottom;
    };

    const std::string& SpriteName() const { return spriteName; }
    /// Keeps the size. An empty name shows nothing; an unknown one is a fault.
    void SetSprite(std::string value);
    /// Changes the picture and takes its native size, leaving the scale alone.
    void ShowAtNativeSize(std::string value);
    void SetFrame(const SpriteFrame& value);
    /// Null without a picture.
    const SpriteFrame* Frame() const { return frame; }

    /// The atlas that is searched first.
    const std::string& Atlas() const { return atlas; }
    void SetAtlas(std::string value);
    bool HasSprite(std::string_view candidate) const;

    /// Zero without a picture.
    Vec2 NativeSize() const;
    /// Restores the native size and a scale of 1.
    void MakePixelPerfect();
    /// A sliced sprite is never smaller than its borders.
    Vec2 Size() const override;

    Mode mode = Mode::Automatic;
    /// The share of a filled sprite that shows.
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    Flip flip = Flip::None;
    std::optional<Gradient> gradient;

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;

private:
    std::unique_ptr<Node> CopySelf() const override { return std::make_unique<Sprite>(*this); }
    Mode EffectiveMode() const;

    std::string spriteName;
    std::string atlas;
    const SpriteFrame* frame = nullptr;
};

} // namespace engine
