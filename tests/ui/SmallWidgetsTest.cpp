// The one-job widgets: the alpha correction, the flip-book and the scroll reset.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "tests/engine/ui/PointerFixture.h"
#include "ui/AlphaCorrection.h"
#include "ui/Animation_seq.h"
#include "ui/ScrollReset.h"

using namespace engine;

namespace {

TEST(AlphaCorrection, TheLinearAlphaFollowsTheSrgbCurve) {
    struct Case {
        float alpha, linear;
    };
    // 1 - decode(1 - a): 0.5 decodes to 0.2140, 0.98 (a = 0.02) to 0.9551, 0.04 (on the straight part) to 0.0031.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0.5f, 0.78599f}, Case{0.02f, 0.04490f}, Case{0.96f, 0.99690f}}) {
        SCOPED_TRACE(c.alpha);
        EXPECT_NEAR(AlphaCorrection::GetLinearAlpha(c.alpha), c.linear, 1e-4);
    }
    // The screen blends in gamma space: a fade's colour keeps the alpha it was given.
    const Color faded = AlphaCorrection::GetLinearAlpha(0.5f, Color{0.1f, 0.2f, 0.3f, 1});
    EXPECT_EQ(faded, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

class SmallWidgetsTest : public PointerTest {};

TEST_F(SmallWidgetsTest, AFlipBookShowsItsFramesRoundAndRoundInGameTime) {
    GameObject* object = GameObject::Create("Flip");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* flip = object->AddComponent<Animation_seq>();
    flip->fps = 10;
    for (int i = 0; i < 3; ++i) flip->frames.push_back(Sprite::Create(Texture::Create(PixelImage(1, 1))));
    Step();
    EXPECT_EQ(renderer->sprite, flip->frames[0]);
    const int framesPerPicture = 6;  // 60 frames a second at 10 pictures a second
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Step(framesPerPicture);
        shown.push_back(flip->frameIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(renderer->sprite, flip->frames[1]);
}

TEST_F(SmallWidgetsTest, ScrollContentsGoBackToTheirOriginWhenShown) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* screen = MakeBox("Screen", canvas->gameObject(), {}, {100, 100});
    GameObject* list = MakeBox("Content", screen, {0, 300}, {100, 100});
    auto* reset = screen->AddComponent<ScrollReset>();
    reset->_scrollContents.emplace_back(Rect(list));
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(Rect(list)->anchoredPosition, Vector2{});
}

}  // namespace
