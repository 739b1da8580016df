/*
 * Checks what an audio source asks of its backend, read from the recording backend that the
 * headless test engine installs. Each test drives the source, steps frames where time or a changed
 * setting matters, and inspects the recorded plays and voices. One-shots are recorded singly and
 * may overlap, while Play starts a voice that the source can mute, stop or let run out.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::RecordingAudioBackend;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        object = engine::GameObject::Create("Audio");
        source = object->AddComponent<AudioSource>();
        recorder = RecordingAudioBackend::Current();
    }
    static engine::AudioClipPtr Clip(const char* name, float seconds) {
        // The length is cut to whole samples at 44100 Hz: 0.5 s gives 22050.
        return AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.1f));
    }

    engine::GameObject* object = nullptr;
    AudioSource* source = nullptr;
    RecordingAudioBackend* recorder = nullptr;
};

TEST_F(AudioSourceTest, HeadlessEngineRecordsInsteadOfPlaying) { ASSERT_NE(recorder, nullptr); }

TEST_F(AudioSourceTest, OneShotsOverlapAndRecordNameVolumeAndFrame) {
    auto pop = Clip("pop", 0.1f);
    source->volume = 0.5f;
    Step(3);
    // The source's volume multiplies the shot's: 0.5 * 0.8 = 0.4, the default scale leaves 0.5,
    // and 0.5 * 4 = 2 is capped at 1. The null clip leaves no record, so four calls give three
    // plays.
    source->PlayOneShot(pop, 0.8f);
    source->PlayOneShot(pop);
    source->PlayOneShot(nullptr);
    source->PlayOneShot(pop, 4.f);  // louder than the device can play: full volume
    ASSERT_EQ(recorder->plays().size(), 3u);
    EXPECT_EQ(recorder->plays()[0].clip, "pop");
    EXPECT_FLOAT_EQ(recorder->plays()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(recorder->plays()[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(recorder->plays()[2].volume, 1.f);
    EXPECT_EQ(recorder->plays()[0].frame, 3);
    EXPECT_TRUE(recorder->plays()[0].oneShot);
}

TEST_F(AudioSourceTest, MutedSourceDropsOneShots) {
    source->mute = true;
    source->PlayOneShot(Clip("pop", 0.1f));
    EXPECT_TRUE(recorder->plays().empty());
    source->mute = false;
    source->PlayOneShot(Clip("pop", 0.1f));
    // The shot made while muted is dropped for good, not held back until the sound returns.
    EXPECT_EQ(recorder->Count("pop"), 1);
}

TEST_F(AudioSourceTest, MutedMusicKeepsRunningSilentlyAndComesBack) {
    source->clip = Clip("music", 2.f);
    source->loop = true;
    source->volume = 0.6f;
    source->Play();
    ASSERT_EQ(recorder->plays().size(), 1u);
    const engine::VoiceId voice = recorder->plays()[0].voice;
    EXPECT_TRUE(recorder->plays()[0].loop);
    source->mute = true;
    // The frame lets the changed mute reach the running voice before its volume is read.
    Step();
    EXPECT_FLOAT_EQ(recorder->VoiceVolume(voice), 0.f);
    EXPECT_TRUE(source->isPlaying());
    source->mute = false;
    Step();
    EXPECT_FLOAT_EQ(recorder->VoiceVolume(voice), 0.6f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VoiceWithoutLoopEndsAfterItsLength) {
    source->clip = Clip("jingle", 0.5f);
    source->Play();
    // The checks fall on both sides of the 0.5 s length: 0.4 s in, then 0.6 s in.
    Step(FramesFor(0.4));
    EXPECT_TRUE(source->isPlaying());
    Step(FramesFor(0.2));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HiddenSourceFallsSilentAndPlaysNothing) {
    source->clip = Clip("music", 2.f);
    source->loop = true;
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(Clip("pop", 0.1f));
    source->Play();
    // The one play is from before the object was hidden; neither later call adds another.
    EXPECT_EQ(recorder->plays().size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenShown) {
    auto* other = engine::GameObject::Create("Music");
    // Hidden before the component is added, so that clip and playOnAwake are both set by the time
    // the source is first shown.
    other->SetActive(false);
    auto* music = other->AddComponent<AudioSource>();
    music->clip = Clip("theme", 1.f);
    music->playOnAwake = true;
    EXPECT_FALSE(music->isPlaying());
    other->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
}
