// The window's backend, opened on SDL's silent "dummy" audio driver so that it runs anywhere.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/TestEngine.h"

class MixerAudioBackendTest : public EngineTest {
protected:
    // Must run before a test opens a backend, because SDL reads the variable when it sets up
    // audio. The last argument replaces a value already set in the environment.
    MixerAudioBackendTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(MixerAudioBackendTest, PlaysOneShotsAndTracksVoices) {
    auto backend = engine::MakeMixerAudioBackend();
    ASSERT_NE(backend, nullptr);
    auto clip = engine::AudioClip::FromSamples("hum", std::vector<float>(44100, 0.2f));
    backend->PlayOneShot(clip, 0.5f);
    // A null clip must be passed over without harm to the voice started next.
    backend->PlayOneShot(nullptr, 0.5f);
    const engine::VoiceId voice = backend->StartVoice(clip, 0.5f, true);
    // 0 stands for no voice, and asking about it below must simply answer false.
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(backend->IsVoicePlaying(voice));
    backend->SetVoiceVolume(voice, 0.f);
    backend->StopVoice(voice);
    EXPECT_FALSE(backend->IsVoicePlaying(voice));
    EXPECT_FALSE(backend->IsVoicePlaying(0));
}

TEST_F(MixerAudioBackendTest, WindowedEngineOnDummyDriverRecords) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    // Even without the headless option, the dummy driver is expected to lead to the recording
    // backend.
    options.headless = false;
    engine::Engine windowed(std::move(options));
    EXPECT_NE(engine::RecordingAudioBackend::Current(), nullptr);
}

// A burst of pops on a busy board takes every effect channel, never the channels kept for the music.
TEST_F(MixerAudioBackendTest, ABurstOfOneShotsLeavesTheVoiceChannelsFree) {
    auto backend = engine::MakeMixerAudioBackend();
    ASSERT_NE(backend, nullptr);
    auto clip = engine::AudioClip::FromSamples("pop", std::vector<float>(44100, 0.2f));
    // The clip lasts a full second, so the early pops are still sounding when the music asks for a
    // channel. Volumes cycle from 0 to 0.9, so silent shots are part of the burst.
    for (int i = 0; i < 40; ++i) backend->PlayOneShot(clip, 0.1f * static_cast<float>(i % 10));
    const engine::VoiceId music = backend->StartVoice(clip, 0.5f, true);
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(backend->IsVoicePlaying(music));
}
