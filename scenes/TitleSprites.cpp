/*
 * Paints the sky and the name plate as two one-sprite lists and, apart from that, looks the same
 * pictures up as sprites by atlas and name. Painting and lookup share the two name constants, so a
 * picture is asked for under the name it was listed with.
 */
#include "scenes/PaintedAtlases.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {
constexpr std::string_view kBackground = "TitleBackground";
constexpr std::string_view kLogo = "TitleLogo";

std::shared_ptr<engine::Sprite> TitleSprite(std::string_view atlasName, std::string_view name) {
    const auto atlas = PaintedAtlas(atlasName);
    // A null atlas gives a null sprite instead of being dereferenced.
    return atlas ? atlas->GetSprite(name) : nullptr;
}
}  // namespace

std::vector<PaintedSprite> PaintTitleBackgroundSprites() {
    std::vector<PaintedSprite> list;
    list.push_back({std::string(kBackground), PaintTitleBackground(), 100.f});
    return list;
}

std::vector<PaintedSprite> PaintTitleLogoSprites() {
    std::vector<PaintedSprite> list;
    // Twice the pixels per unit: the sprite's native size stays the plate's size in canvas units.
    list.push_back({std::string(kLogo), PaintTitleLogo(), 100.f * kTitleLogoDetail});
    return list;
}

std::shared_ptr<engine::Sprite> TitleBackgroundSprite() { return TitleSprite(kTitleBackgroundAtlas, kBackground); }
std::shared_ptr<engine::Sprite> TitleLogoSprite() { return TitleSprite(kTitleLogoAtlas, kLogo); }

}  // namespace scenes
