/*
 * Turns a sprite, or the canvas's white picture when there is none, into one rectangle drawn in
 * the graphic's colour. Draw picks the way by type. Simple and sliced images go straight to
 * DrawLocalRect, while a fill first gets a sprite of its own from CutFill, which is kept between
 * frames until something in its key changes.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    const Canvas* owner = canvas();
    const float unitsPerWorldUnit = owner ? owner->referencePixelsPerUnit : 100.f;
    const Rect r = sprite->rect();
    // A sprite 200 pixels wide at 50 pixels per unit, on a canvas with 100 reference pixels per
    // unit, becomes 400 canvas units wide.
    rt->sizeDelta = Vector2{r.width, r.height} * (unitsPerWorldUnit / sprite->pixelsPerUnit());
    // sizeDelta is the whole size only when the anchors meet in one point; split anchors would add
    // their span to it.
    rt->anchorMax = rt->anchorMin;
}

Rect Image::DrawnRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect local = rt->rect();
    // Sliced images keep the whole rectangle even with preserveAspect, and the height tests keep
    // the two aspect divisions below from dividing by zero.
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->rect().height <= 0 || local.height <= 0) return local;
    const float spriteAspect = sprite->rect().width / sprite->rect().height;
    const float rectAspect = local.width / local.height;
    // The picture shrinks towards the pivot, as the rectangle itself would.
    if (spriteAspect > rectAspect) {
        // The sprite is the wider shape, so the width stays: a 2:1 sprite in a 100 by 100
        // rectangle gets height 50, and with pivot y 0.5 its lower edge rises by 25.
        const float height = local.width / spriteAspect;
        local.y += (local.height - height) * rt->pivot.y;
        local.height = height;
    } else {
        const float width = local.height * spriteAspect;
        local.x += (local.width - width) * rt->pivot.x;
        local.width = width;
    }
    return local;
}

void Image::Draw(const UiDrawContext& context) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Sprite& picture = sprite ? *sprite : context.white;
    const Rect local = DrawnRect();
    switch (type) {
        case Type::Simple:
            DrawLocalRect(context, *rt, local, picture, drawnColor(), false);
            break;
        case Type::Sliced:
            DrawLocalRect(context, *rt, local, picture, drawnColor(), picture.hasBorder());
            break;
        case Type::Filled:
            DrawFilled(context, local, picture);
            break;
    }
}

// Relies on Draw having found a rectangle, as rectTransform() is used below without another check.
void Image::DrawFilled(const UiDrawContext& context, Rect local, const Sprite& picture) {
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0 || !picture.texture()) return;
    // A straight fill trims the sprite and the rectangle together, so the picture is not squeezed.
    // A radial one keeps both whole, because its sweep is cut into the pixels' alpha instead.
    const FillPiece piece = fillMethod == FillMethod::Radial360 ? FillPiece{picture.rect(), local}
                                                                : StraightFill(picture.rect(), local, fillMethod, fillOrigin, amount);
    if (piece.spriteRect.width <= 0 || piece.spriteRect.height <= 0) return;
    // The direction counts for radial fills alone, so switching fillClockwise on a straight fill
    // does not force a new cut.
    const FillKey key{picture.texture()->id(), picture.texture()->version(), picture.rect(), fillMethod, fillOrigin,
                      fillMethod == FillMethod::Radial360 && fillClockwise, amount};
    // One cut is kept, so a gauge at rest reuses it, while a fillAmount that changes every frame
    // is cut anew every frame.
    if (!fillSprite || !(key == fillKey)) {
        fillSprite = CutFill(picture, amount, piece);
        fillKey = key;
    }
    DrawLocalRect(context, *rectTransform(), piece.localRect, *fillSprite, drawnColor(), false);
}

std::shared_ptr<Sprite> Image::CutFill(const Sprite& picture, float amount, const FillPiece& piece) const {
    // A straight cut shares the picture's texture and merely narrows the part shown; the radial
    // path below builds a new texture.
    if (fillMethod != FillMethod::Radial360)
        return Sprite::Create(picture.texture(), piece.spriteRect, picture.pivot(), picture.pixelsPerUnit());
    const Rect r = picture.rect();
    RectInt area{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    // Only the sprite's part of its texture is read (an atlas's pixels may be kept by the renderer alone).
    PixelImage source = picture.texture()->Area(area);
    if (area.width <= 1 && area.height <= 1) {
        // A plain rectangle: sweep over a picture big enough to show a smooth edge.
        const Color32 c = source.At(0, 0);
        source = PixelImage(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) source.Set(x, y, c);
    }
    // The source now holds nothing but the sprite's part, so the sweep's area starts at 0, 0 and
    // not at the sprite's place in its texture.
    PixelImage swept = RadialFillPixels(source, {0, 0, source.width, source.height}, fillOrigin, fillClockwise, amount);
    return Sprite::Create(Texture::Create(std::move(swept)), {}, picture.pivot(), picture.pixelsPerUnit());
}

}  // namespace engine
