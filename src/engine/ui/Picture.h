#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Texture;

/// A JPEG or PNG file's bytes as a texture in memory. Null for anything else.
std::shared_ptr<Texture> DecodePicture(std::string_view bytes);

/// Shows a whole texture that is in no atlas, such as a downloaded one.
class Picture : public Widget {
public:
    /// Takes its size too, at one unit to a pixel.
    void SetTexture(std::shared_ptr<Texture> value);

    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;

private:
    std::unique_ptr<Node> CopySelf() const override { return std::make_unique<Picture>(*this); }

    std::shared_ptr<Texture> texture;
};

} // namespace engine
