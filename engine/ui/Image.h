#pragma once
// A picture on a canvas: a sprite (or a plain tinted rectangle without one), drawn whole, nine-sliced by the
// sprite's border, or filled part-way (gauges, timers).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // FillOrigin for straight fills, FillOrigin360 for radial ones
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;

    // The rectangle takes the sprite's size in canvas units.
    void SetNativeSize();
    // The rectangle's part that the picture covers: all of it, or the sprite's shape fitted inside it.
    Rect DrawnRect() const;

    void Draw(const UiDrawContext& context) override;

private:
    // What the cut sprite of a fill was made from; the sprite is kept while this stays the same.
    struct FillKey {
        uint64_t textureId = 0;
        uint32_t textureVersion = 0;
        Rect spriteRect;
        FillMethod method = FillMethod::Radial360;
        int origin = -1;
        bool clockwise = true;
        float amount = -1;
        bool operator==(const FillKey&) const = default;
    };

    void DrawFilled(const UiDrawContext& context, Rect local, const Sprite& picture);
    std::shared_ptr<Sprite> CutFill(const Sprite& picture, float amount, const FillPiece& piece) const;

    std::shared_ptr<Sprite> fillSprite;
    FillKey fillKey;
};

}  // namespace engine
