/*
 * Registers the painted board pictures, fetches them back through the atlas registry as the game
 * would, and measures their pixels. Coverage and alpha show that a picture exists and is visible,
 * while average colour, brightness pattern and byte difference show that two pictures can be told
 * apart. The limits are loose lower bounds on legibility, not a record of the exact artwork, so
 * pictures may be repainted as long as they stay distinct.
 */
#include "scenes/BoardSprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BubblePainting.h"
#include "tests/support/TestEngine.h"

namespace {

using scenes::BoardSpriteNames;

class BoardSpritesTest : public EngineTest {
protected:
    // Runs before every test, so registration has to bear being repeated.
    void SetUp() override { scenes::RegisterBoardSprites(); }

    static engine::SpriteAtlas* Atlas(std::string_view name) { return engine::AtlasRegistry::Current().FindAtlas(name); }
    static const engine::PixelImage& Pixels(std::string_view atlas, std::string_view sprite) {
        // Stands in for an unknown atlas, sprite or texture, so a lookup that fails gives an empty
        // image that the caller can test instead of a null to guard against.
        static const engine::PixelImage none;
        engine::SpriteAtlas* a = Atlas(atlas);
        auto s = a ? a->GetSprite(sprite) : nullptr;
        return s && s->texture() ? s->texture()->pixels() : none;
    }
    // Share of the picture's pixels that are at least half opaque.
    static double VisibleShare(const engine::PixelImage& image) {
        // Avoids dividing by a zero area.
        if (image.empty()) return 0;
        int visible = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) visible += image.At(x, y).a >= 128;
        return static_cast<double>(visible) / (image.width * image.height);
    }
    static int MaxAlpha(const engine::PixelImage& image) {
        int best = 0;
        // Pixels are four bytes with alpha last, hence the start at 3 and the step of 4. A result
        // of 0 means that every pixel is fully transparent.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) best = std::max(best, static_cast<int>(image.rgba[i]));
        return best;
    }
};

struct NameTable {
    const char* table;
    // A view onto the table itself, so tables of different lengths share one loop and a name added
    // to one of them is tested without a change here.
    std::span<const std::string_view> names;
};

const NameTable kTables[] = {
    {"atlasBubble_Default", GlobalDefine::atlasBubble_Default}, {"atlasBubble_Duet", GlobalDefine::atlasBubble_Duet},
    {"atlasBubble_Special_0", GlobalDefine::atlasBubble_Special_0}, {"atlasBubble_Special_1", GlobalDefine::atlasBubble_Special_1},
    {"atlasBubble_Special_2", GlobalDefine::atlasBubble_Special_2},
};

TEST_F(BoardSpritesTest, EveryNameOfTheSpriteTablesIsAPictureOfOneCell) {
    for (const NameTable& t : kTables)
        for (std::size_t i = 0; i < t.names.size(); ++i) {
            SCOPED_TRACE(std::string(t.table) + "[" + std::to_string(i) + "] " + std::string(t.names[i]));
            auto sprite = Atlas(scenes::kBubbleAtlas)->GetSprite(t.names[i]);
            // Stops the test here, since the lines below dereference the sprite.
            ASSERT_NE(sprite, nullptr);
            // A cell is one world unit: a picture of another size would overlap or gap its neighbours.
            EXPECT_FLOAT_EQ(sprite->worldSize().x, 1.f);
            EXPECT_FLOAT_EQ(sprite->worldSize().y, 1.f);
            const engine::PixelImage& pixels = sprite->texture()->pixels();
            ASSERT_FALSE(pixels.empty());
            // A table slot named "Empty" still needs a sprite of full cell size, but one without a
            // single visible pixel.
            if (t.names[i] == "Empty") {
                EXPECT_EQ(MaxAlpha(pixels), 0) << "the kinds without a picture must show nothing";
            } else {
                EXPECT_GT(VisibleShare(pixels), 0.08) << "too little of the picture is visible";
            }
        }
}

TEST_F(BoardSpritesTest, TheOtherBoardPicturesAndTheEffectsExist) {
    std::vector<std::pair<std::string_view, std::string>> names{
        {scenes::kBubbleAtlas, std::string(BoardSpriteNames::blackHole)}, {scenes::kBubbleAtlas, std::string(BoardSpriteNames::outLine)},
        {scenes::kBubbleAtlas, std::string(BoardSpriteNames::targetOutLine)}, {scenes::kBubbleAtlas, std::string(BoardSpriteNames::guideDot)},
    };
    for (int n = 1; n <= 9; ++n) names.emplace_back(scenes::kBubbleAtlas, BoardSpriteNames::Counter(n));
    // The booster icons are looked up in the bubble atlas, although their table is named after the
    // UI.
    for (std::string_view booster : GlobalDefine::atlasUI_Item) names.emplace_back(scenes::kBubbleAtlas, std::string(booster));
    for (std::string_view effect : {BoardSpriteNames::popDrop, BoardSpriteNames::popSpark, BoardSpriteNames::popRing, BoardSpriteNames::burst,
                                    BoardSpriteNames::boom, BoardSpriteNames::laser, BoardSpriteNames::glueBlob, BoardSpriteNames::colorBlob,
                                    BoardSpriteNames::smoke})
        names.emplace_back(scenes::kEffectAtlas, std::string(effect));
    for (const auto& [atlas, name] : names) {
        SCOPED_TRACE(std::string(atlas) + "/" + name);
        const engine::PixelImage& pixels = Pixels(atlas, name);
        // This is the existence check: Pixels returns an empty image for a name it cannot find.
        ASSERT_FALSE(pixels.empty());
        EXPECT_GT(MaxAlpha(pixels), 150);
        // A lower bar than the 0.08 asked of cell pictures, because this list also holds outlines
        // and a small dot.
        EXPECT_GT(VisibleShare(pixels), 0.02);
    }
}

TEST_F(BoardSpritesTest, TheSpritesAreFoundByBareNameAsTheSceneAsksForThem) {
    EXPECT_NE(engine::AtlasRegistry::Current().FindSprite("Bubble_Default_red"), nullptr);
    // The registry also takes the atlas name and a slash in front of the sprite name.
    EXPECT_NE(engine::AtlasRegistry::Current().FindSprite("atlasEffect/Effect_Boom"), nullptr);
    // A second registration (the next game scene) finds the same pictures, painted once.
    auto before = engine::AtlasRegistry::Current().FindSprite("Bubble_Special_1_29_ufo");
    scenes::RegisterBoardSprites();
    // Compares the sprites themselves, not their pixels: a repainted picture that looked identical
    // would still count as a different one.
    EXPECT_EQ(engine::AtlasRegistry::Current().FindSprite("Bubble_Special_1_29_ufo"), before);
}

// The average colour of a picture's opaque pixels, and its brightness pattern with the average taken out.
struct Look {
    double r = 0, g = 0, b = 0;
    std::vector<double> shade;  // per pixel luminance minus the mean, 0 where transparent
};

Look LookOf(const engine::PixelImage& image) {
    Look look;
    int count = 0;
    double meanLuma = 0;
    // Luminance is never below 0, so -1 can mark the pixels that the loop skips.
    std::vector<double> luma(static_cast<std::size_t>(image.width * image.height), -1);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto p = image.At(x, y);
            // Leaves out soft edges and translucent parts, so that only solid paint enters the
            // averages.
            if (p.a < 250) continue;
            look.r += p.r / 255.0, look.g += p.g / 255.0, look.b += p.b / 255.0;
            // Weighted by how bright each channel looks to the eye: full green alone gives 0.7152,
            // full blue only 0.0722, and white gives 1.
            const double l = (0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b) / 255.0;
            luma[static_cast<std::size_t>(y * image.width + x)] = l;
            meanLuma += l;
            ++count;
        }
    // Nothing opaque was found: returning here avoids dividing by zero and leaves shade empty.
    if (count == 0) return look;
    look.r /= count, look.g /= count, look.b /= count, meanLuma /= count;
    // Skipped pixels become 0, the same as average brightness. With a mean of 0.5, a pixel of 0.7
    // becomes 0.2 and one of 0.4 becomes -0.1.
    for (double& l : luma) l = l < 0 ? 0 : l - meanLuma;
    look.shade = std::move(luma);
    return look;
}

TEST_F(BoardSpritesTest, TheSixColoursAreFarApartAndTellApartWithoutColourToo) {
    std::vector<Look> looks;
    // Kept in table order, so an index means the same colour here and in the tints compared at the
    // end.
    for (std::string_view name : GlobalDefine::atlasBubble_Default) looks.push_back(LookOf(Pixels(scenes::kBubbleAtlas, name)));
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            SCOPED_TRACE(std::string(GlobalDefine::atlasBubble_Default[i]) + " vs " + std::string(GlobalDefine::atlasBubble_Default[j]));
            // Straight-line distance between the average colours with channels from 0 to 1, so
            // black to white would be about 1.73.
            const double colour = std::sqrt(std::pow(looks[i].r - looks[j].r, 2) + std::pow(looks[i].g - looks[j].g, 2) + std::pow(looks[i].b - looks[j].b, 2));
            EXPECT_GT(colour, 0.25);
            // Seen in grey with brightness evened out, each colour's symbol still makes its own pattern.
            double pattern = 0;
            // Index k has to be the same place in both pictures, which holds because they share
            // one size. A bubble that is merely lighter overall adds nothing, since each mean has
            // been taken out.
            for (std::size_t k = 0; k < looks[i].shade.size(); ++k) pattern += std::fabs(looks[i].shade[k] - looks[j].shade[k]);
            EXPECT_GT(pattern / static_cast<double>(looks[i].shade.size()), 0.004);
        }
    // The tints of effects and labels follow the same order and differ as much.
    const auto& tints = scenes::BubbleColors();
    for (std::size_t i = 0; i < tints.size(); ++i) {
        // Hue as an angle, independent of brightness: pure red gives 0, green 120 degrees and blue
        // -120 degrees. This lets a flat tint be compared with the average of a shaded picture.
        const double hue = std::atan2(std::sqrt(3.0) * (tints[i].g - tints[i].b), 2 * tints[i].r - tints[i].g - tints[i].b);
        const double picture = std::atan2(std::sqrt(3.0) * (looks[i].g - looks[i].b), 2 * looks[i].r - looks[i].g - looks[i].b);
        // The remainder takes the short way round the circle: angles of 3.1 and -3.1 differ by
        // about 0.08, not 6.2. The limit of 0.35 radians is about 20 degrees.
        EXPECT_LT(std::fabs(std::remainder(hue - picture, 2 * M_PI)), 0.35) << "tint " << i << " does not match its bubble";
    }
}

TEST_F(BoardSpritesTest, ADuetHalfLeavesTheFirstColourShowingOnTheLeft) {
    for (std::string_view name : GlobalDefine::atlasBubble_Duet) {
        SCOPED_TRACE(name);
        const engine::PixelImage& half = Pixels(scenes::kBubbleAtlas, name);
        const int mid = half.height / 2;
        // Fully clear at a quarter of the width, so the bubble drawn beneath shows there, and
        // fully opaque at three quarters, so the second colour hides it. A picture 64 pixels wide
        // would be read at columns 16 and 48.
        EXPECT_EQ(half.At(half.width / 4, mid).a, 0);
        EXPECT_EQ(half.At(half.width * 3 / 4, mid).a, 255);
    }
}

// Pictures that stand for different states must not look alike: counters' numbers, mask wear.
double Difference(const engine::PixelImage& a, const engine::PixelImage& b) {
    double sum = 0;
    // Goes through all four channels, so a change in transparency counts as much as one in colour.
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
    // Scaled to run from 0 for identical pictures to 1 when every byte differs by 255.
    return sum / (255.0 * static_cast<double>(a.rgba.size()));
}

TEST_F(BoardSpritesTest, EachStatePictureDiffersFromTheOthers) {
    // Pictures are compared only within their own group, each pair once: the nine counters make 36
    // pairs. The limit of 0.005 means an average difference of about 1.3 per byte.
    const std::vector<std::vector<std::string>> groups{
        {BoardSpriteNames::Counter(1), BoardSpriteNames::Counter(2), BoardSpriteNames::Counter(3), BoardSpriteNames::Counter(4),
         BoardSpriteNames::Counter(5), BoardSpriteNames::Counter(6), BoardSpriteNames::Counter(7), BoardSpriteNames::Counter(8),
         BoardSpriteNames::Counter(9)},
        {"Bubble_Special_1_24_mask_0", "Bubble_Special_1_24_mask_1", "Bubble_Special_1_24_mask_2"},
        {"Bubble_Special_1_00_chain", "Bubble_Special_1_01_chainLock", "Bubble_Special_1_15", "Bubble_Special_1_16", "Bubble_Special_1_19",
         "Bubble_Special_1_20", "Bubble_Special_1_21", "Bubble_Special_1_22"},
    };
    for (const auto& group : groups)
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_GT(Difference(Pixels(scenes::kBubbleAtlas, group[i]), Pixels(scenes::kBubbleAtlas, group[j])), 0.005)
                    << group[i] << " looks like " << group[j];
}

}  // namespace
