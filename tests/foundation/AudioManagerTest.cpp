// Sound effects: each call plays its clip once on the effect source, at its volume, through the silent
// recording backend of headless runs; a muted source plays nothing; a bad index plays nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::Log;
using engine::LogLevel;

// Wires an AudioManager to two real AudioSources and checks what reaches the recording backend
// when its play methods are called. The fixture gives the clip fields distinct names, so the name
// in a recorded play tells which field a method used. A test acts through the manager and then
// reads the backend's list of plays. That list grows with each play, so a test either clears it
// before the call it checks or counts everything recorded since it began.
AudioClipPtr Named(const std::string& name) { return AudioClip::FromSamples(name, std::vector<float>(64, 0.1f)); }

// The number in a clip's name is its index in the list: NamedList("qf", 7) gives qf0 to qf6, so a
// play of index 5 must be recorded as "qf5".
std::vector<AudioClipPtr> NamedList(const std::string& stem, int count) {
    std::vector<AudioClipPtr> clips;
    for (int i = 0; i < count; ++i) clips.push_back(Named(stem + std::to_string(i)));
    return clips;
}

// GoogleTest builds a new fixture for each test, so a changed volume, mute flag, clip or list
// length does not carry over into the next one.
class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        engine::GameObject* object = engine::GameObject::Create("AudioManager");
        effects = object->AddComponent<engine::AudioSource>();
        music = object->AddComponent<engine::AudioSource>();
        audio = object->AddComponent<AudioManager>();
        // Both sources have the same type and sit on the same object, so the manager is told
        // explicitly which one is for effects and which one is for music.
        audio->audioSource = effects;
        audio->musicAudioSource = music;
        // Pairs of a pointer to a clip field and a name, so that one loop can fill them. A
        // single-clip field left out here stays without a clip and its row in the table of effects
        // would fail, because a missing clip plays nothing.
        for (auto [field, name] : std::initializer_list<std::pair<AudioClipPtr AudioManager::*, const char*>>{
                 {&AudioManager::popSound, "pop"},         {&AudioManager::bubbleSound, "bubble"},
                 {&AudioManager::scrollSound, "scroll"},   {&AudioManager::shootSound, "shoot"},
                 {&AudioManager::getSound, "get"},         {&AudioManager::cloudSound, "cloud"},
                 {&AudioManager::starGetSound, "starGet"}, {&AudioManager::clickSound, "click"},
                 {&AudioManager::chainSound, "chain"},     {&AudioManager::iceSound, "ice"},
                 {&AudioManager::blackHoleSound, "blackHole"}, {&AudioManager::glueSound, "glue"},
                 {&AudioManager::errorSound, "error"},     {&AudioManager::popupSound, "popup"},
                 {&AudioManager::bubbleRotateSound, "rotate"}, {&AudioManager::clearSound, "clear"},
                 {&AudioManager::fanfareSound, "fanfare"}})
            audio->*field = Named(name);
        // The two volumes differ from 1 and from each other, so a method that ignores its volume
        // or takes the other one's is caught.
        audio->clearVolume = 0.8f;
        audio->fanfareVolume = 0.6f;
        audio->specialBubbleSound = NamedList("special", 4);
        audio->starSound = NamedList("star", 3);
        audio->quillFlare3_SFX = NamedList("qf", 7);
        // One volume for each of the seven clips, matched by index and all different, so reading a
        // neighbour's volume shows up: clip qf5 goes with 0.9 and qf6 with 0.25.
        audio->quillFlare3Volume = {0.7f, 0.5f, 0.3f, 0.2f, 0.4f, 0.9f, 0.25f};
    }
    // Returns the backend's own list by reference, not a snapshot. A backend must be current,
    // since the pointer is used without a check.
    const std::vector<engine::AudioPlay>& Plays() { return engine::RecordingAudioBackend::Current()->plays(); }

    engine::AudioSource* effects = nullptr;
    engine::AudioSource* music = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, EachEffectPlaysItsClipOnceAtItsVolume) {
    const struct {
        const char* name;
        // std::function accepts a member function pointer as well as a lambda, so methods without
        // an argument are listed directly, while those that take an index are wrapped to fix its
        // value.
        std::function<void(AudioManager&)> play;
        const char* clip;
        float volume;
    } cases[] = {
        {"popup", &AudioManager::PopupSoundPlay, "popup", 1},
        {"clear", &AudioManager::ClearSoundPlay, "clear", 0.8f},
        {"fanfare", &AudioManager::FanfareSoundPlay, "fanfare", 0.6f},
        {"pop", &AudioManager::PopSoundPlay, "pop", 1},
        {"bubble", &AudioManager::BubbleSoundPlay, "bubble", 1},
        {"scroll", &AudioManager::ScrollSoundPlay, "scroll", 1},
        {"shoot", &AudioManager::ShootSoundSoundPlay, "shoot", 1},
        {"rotate", &AudioManager::BubbleRotateSoundSoundPlay, "rotate", 1},
        {"click", &AudioManager::ClickSoundPlay, "click", 1},
        {"get", &AudioManager::GetSoundPlay, "get", 1},
        {"chain", &AudioManager::ChainSoundPlay, "chain", 1},
        {"ice", &AudioManager::IceSoundPlay, "ice", 1},
        {"black hole", &AudioManager::BlackHoleSoundPlay, "blackHole", 1},
        {"cloud", &AudioManager::CloudSoundPlay, "cloud", 1},
        {"glue", &AudioManager::GlueSoundPlay, "glue", 1},
        {"star get", &AudioManager::StarGetSoundPlay, "starGet", 1},
        {"error", &AudioManager::ErrorSoundPlay, "error", 1},
        {"booster 0 (bomb)", [](AudioManager& a) { a.SpeCialBubbleSoundPlay(0); }, "special0", 1},
        {"booster 3 (laser)", [](AudioManager& a) { a.SpeCialBubbleSoundPlay(3); }, "special3", 1},
        {"star 0", [](AudioManager& a) { a.StarSoundPlay(0); }, "star0", 1},
        {"star 2", [](AudioManager& a) { a.StarSoundPlay(2); }, "star2", 1},
        {"overlay 0 (curtain)", [](AudioManager& a) { a.QF3_SoundPlay(0); }, "qf0", 0.7f},
        {"overlay 5 (recolour)", [](AudioManager& a) { a.QF3_SoundPlay(5); }, "qf5", 0.9f},
        {"overlay 6 (UFO)", [](AudioManager& a) { a.QF3_SoundPlay(6); }, "qf6", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find two plays, its own and the first case's, and the
        // check for exactly one would fail.
        engine::RecordingAudioBackend::Current()->Clear();
        c.play(*audio);
        // An assertion that ends the test, because the lines below read element 0 and an empty
        // list has none.
        ASSERT_EQ(Plays().size(), 1u);
        EXPECT_EQ(Plays()[0].clip, c.clip);
        EXPECT_FLOAT_EQ(Plays()[0].volume, c.volume);
        EXPECT_TRUE(Plays()[0].oneShot);
    }
}

TEST_F(AudioManagerTest, EffectsOverlapAndTheSourceVolumeScalesThem) {
    effects->volume = 0.5f;
    audio->PopSoundPlay();
    audio->PopSoundPlay();
    audio->ClearSoundPlay();
    // Three plays from three calls: the second pop neither replaces the first nor is dropped as a
    // repeat.
    ASSERT_EQ(Plays().size(), 3u);
    EXPECT_FLOAT_EQ(Plays()[1].volume, 0.5f);
    // The clip's volume times the source's: 0.8 * 0.5 = 0.4. The pops have volume 1 and so come
    // out at 0.5.
    EXPECT_FLOAT_EQ(Plays()[2].volume, 0.4f);
}

TEST_F(AudioManagerTest, AMutedSourcePlaysNothingUntilTheSoundIsBackOn) {
    effects->mute = true;
    music->mute = true;
    audio->PopSoundPlay();
    // Index 1 has both a clip and a volume, so the mute is the only thing that can silence it.
    audio->QF3_SoundPlay(1);
    EXPECT_TRUE(Plays().empty());
    // The music source stays muted, which shows that its flag has no say over effects. The single
    // play counted below also shows that sounds asked for during the mute are not kept and played
    // later.
    effects->mute = false;
    audio->PopSoundPlay();
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "pop");
}

TEST_F(AudioManagerTest, TheMusicSourceIsNeverUsedForEffects) {
    // The music source gets a clip of its own, so that starting it by mistake would leave a play
    // named "theme" to count.
    music->clip = Named("theme");
    audio->PopSoundPlay();
    audio->FanfareSoundPlay();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(engine::RecordingAudioBackend::Current()->Count("theme"), 0);
}

TEST_F(AudioManagerTest, AnIndexOutsideItsListsPlaysNothingAndWarns) {
    // Volumes 0 to 3 remain beside seven clips: overlay 5 now has a clip but no volume, and
    // overlay 3 is the last with both.
    audio->quillFlare3Volume.resize(4);  // scene data with a volume list shorter than its clip list
    const struct {
        const char* name;
        std::function<void(AudioManager&)> play;
    } cases[] = {
        {"booster -1", [](AudioManager& a) { a.SpeCialBubbleSoundPlay(-1); }},
        {"booster 4", [](AudioManager& a) { a.SpeCialBubbleSoundPlay(4); }},
        {"star 3", [](AudioManager& a) { a.StarSoundPlay(3); }},
        {"overlay 7", [](AudioManager& a) { a.QF3_SoundPlay(7); }},
        {"overlay 5 without volume", [](AudioManager& a) { a.QF3_SoundPlay(5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must log exactly one warning, so those of the case before are removed first.
        Log::ClearEntries();
        c.play(*audio);
        // The plays are not cleared between cases, so a sound from an earlier case would still be
        // seen here and in the count after the loop.
        EXPECT_TRUE(Plays().empty());
        EXPECT_EQ(Log::Count(LogLevel::Warning, "outside its list"), 1);
    }
    audio->QF3_SoundPlay(3);  // within both lists
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(AudioManagerTest, AMissingClipOrSourcePlaysNothing) {
    audio->popSound = nullptr;
    audio->PopSoundPlay();
    // Removed only after the pop, so that the first call meets a missing clip with a working
    // source, and the second a good clip with no source.
    audio->audioSource = nullptr;
    audio->ClearSoundPlay();
    EXPECT_TRUE(Plays().empty());
}

}  // namespace
