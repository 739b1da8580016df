// The synthesised effects: every clip the sound player plays is there, short, clean at both ends and
// within the mix's headroom, and each has the character its name promises.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "scenes/Sounds.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AudioClipPtr;

// Holds one AudioManager filled by PaintSounds before each test body runs, so the tests read its
// clips and volumes straight from the fields.
class SoundsTest : public EngineTest {
protected:
    SoundsTest() {
        audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        PaintSounds(*audio);
    }
    // The loops over "every clip" see just what is gathered here: 17 single sounds, then lists of
    // 4, 3 and 7, 31 in all. A new clip field has to be added by hand, or those tests pass without
    // looking at it.
    std::vector<AudioClipPtr> All() const {
        std::vector<AudioClipPtr> all{audio->popSound,     audio->bubbleSound,    audio->scrollSound, audio->shootSound,
                                      audio->getSound,     audio->cloudSound,     audio->starGetSound, audio->clickSound,
                                      audio->chainSound,   audio->iceSound,       audio->blackHoleSound, audio->glueSound,
                                      audio->errorSound,   audio->popupSound,     audio->bubbleRotateSound,
                                      audio->clearSound,   audio->fanfareSound};
        // Pointers spare copying the lists; the braces compile only while all three lists have the
        // same type.
        for (const auto* list : {&audio->specialBubbleSound, &audio->starSound, &audio->quillFlare3_SFX})
            all.insert(all.end(), list->begin(), list->end());
        return all;
    }
    // Zero crossings per second: a rough brightness, high for hiss and chimes, low for booms and hums.
    static double Brightness(const AudioClipPtr& clip) {
        const auto& d = clip->GetData();
        int crossings = 0;
        // Zero counts as positive, so 0.2, 0, -0.1, 0.3 gives two crossings and merely touching
        // zero from above gives none.
        for (size_t i = 1; i < d.size(); ++i) crossings += (d[i - 1] < 0) != (d[i] < 0) ? 1 : 0;
        // A pure tone crosses twice per cycle, so a limit of 1000 stands for a tone of about 500
        // Hz.
        return crossings / clip->length();
    }

    AudioManager* audio = nullptr;
};

TEST_F(SoundsTest, EveryEffectHasAClipAndEveryListItsLength) {
    EXPECT_EQ(audio->specialBubbleSound.size(), 4u);
    EXPECT_EQ(audio->starSound.size(), 3u);
    EXPECT_EQ(audio->quillFlare3_SFX.size(), 7u);
    EXPECT_EQ(audio->quillFlare3Volume.size(), audio->quillFlare3_SFX.size());
    for (float v : audio->quillFlare3Volume) EXPECT_TRUE(v > 0 && v <= 1);
    EXPECT_TRUE(audio->clearVolume > 0 && audio->clearVolume <= 1);
    EXPECT_TRUE(audio->fanfareVolume > 0 && audio->fanfareVolume <= 1);
    std::set<std::string> names;
    for (const AudioClipPtr& clip : All()) {
        // Stops the test at a null clip, before its name is read.
        ASSERT_NE(clip, nullptr);
        names.insert(clip->name());
    }
    // The set drops repeated names, so two fields sharing a clip, or two clips sharing a name,
    // make it smaller than the list.
    EXPECT_EQ(names.size(), All().size()) << "every clip is its own sound";
}

TEST_F(SoundsTest, ClipsAreShortCleanAndWithinHeadroom) {
    for (const AudioClipPtr& clip : All()) {
        SCOPED_TRACE(clip->name());
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_GE(clip->length(), 0.04f);
        EXPECT_LE(clip->length(), 2.f);
        float peak = 0;
        for (float x : clip->GetData()) {
            // Must come before the peak: std::max(peak, NaN) returns peak, so a NaN sample would
            // otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::fabs(x));
        }
        EXPECT_GT(peak, 0.3f) << "audible";
        EXPECT_LE(peak, 0.81f) << "room for overlapping pops";
        EXPECT_LT(std::fabs(clip->GetData().front()), 0.01f) << "no click at the start";
        EXPECT_LT(std::fabs(clip->GetData().back()), 0.01f) << "no click at the end";
    }
}

TEST_F(SoundsTest, QuickEffectsAreQuickAndCelebrationsRing) {
    for (const AudioClipPtr& clip : {audio->popSound, audio->clickSound, audio->bubbleSound, audio->bubbleRotateSound})
        EXPECT_LE(clip->length(), 0.2f) << clip->name() << " plays many times a second on a busy board";
    for (const AudioClipPtr& clip : {audio->clearSound, audio->fanfareSound})
        EXPECT_GE(clip->length(), 1.f) << clip->name();
}

TEST_F(SoundsTest, EachEffectHasTheCharacterOfItsName) {
    // The order of specialBubbleSound matters: entry 0 has to be the bomb.
    const double bomb = Brightness(audio->specialBubbleSound[0]);
    const double blackHole = Brightness(audio->blackHoleSound);
    const double ice = Brightness(audio->iceSound);
    const double chain = Brightness(audio->chainSound);
    const double cloud = Brightness(audio->cloudSound);
    EXPECT_LT(bomb, 1000) << "a bomb booms";
    EXPECT_LT(blackHole, 700) << "a black hole rumbles down";
    EXPECT_GT(ice, 3000) << "ice tinkles";
    EXPECT_GT(chain, 2000) << "a chain clinks";
    EXPECT_LT(cloud, 1500) << "a cloud is a soft puff, not a hiss";
    // The clear and the star sounds go up, as a win does.
    const auto& stars = audio->starSound;
    // Strictly rising by index, so reordering the list fails even with the same three clips.
    EXPECT_LT(Brightness(stars[0]), Brightness(stars[1]));
    EXPECT_LT(Brightness(stars[1]), Brightness(stars[2]));
}

TEST_F(SoundsTest, TheSameClipsServeEverySceneOfTheRun) {
    AudioManager* second = engine::GameObject::Create("Again")->AddComponent<AudioManager>();
    PaintSounds(*second);
    // Compares pointers, so painting a second manager must hand out the very same clips;
    // equal-sounding copies would fail.
    EXPECT_EQ(second->popSound, audio->popSound);
    EXPECT_EQ(second->quillFlare3_SFX, audio->quillFlare3_SFX);
}

}  // namespace
