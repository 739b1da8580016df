// The fixture video is 32 x 24 at 10 frames a second: half a second of red, then half a second of blue.
#include "engine/render/VideoPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::VideoPlayer;

const std::string kRedBlue = PLIMBERRY_FIXTURES_DIR "/gallery/redblue.mp4";

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayer* MakePlayer(const std::string& path, bool loop) {
        VideoPlayer* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
        player->url = path;
        player->isLooping = loop;
        player->prepareCompleted = [this](VideoPlayer&) { ++prepared; };
        player->errorReceived = [this](VideoPlayer&, const std::string& message) { errors.push_back(message); };
        return player;
    }

    // Steps frames, giving the decoding thread a moment between them, until `done` holds (two seconds of
    // real time at most).
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        return done();
    }

    // Plays on for `frames` frames at 60 a second, the decoder kept ahead.
    void PlayFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }

    static engine::Color32 Middle(const VideoPlayer& player) {
        const auto& pixels = player.texture()->pixels();
        return pixels.At(pixels.width / 2, pixels.height / 2);
    }
    static bool Red(engine::Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
    static bool Blue(engine::Color32 c) { return c.b > 200 && c.r < 60 && c.g < 60; }

    int prepared = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PreparesOnceWithTheFirstFrameAndPlaysItsFramesInTime) {
    VideoPlayer* player = MakePlayer(kRedBlue, false);
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return player->isPrepared(); }));
    EXPECT_EQ(prepared, 1);
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->width(), 32);
    EXPECT_EQ(player->texture()->height(), 24);
    EXPECT_TRUE(Red(Middle(*player)));

    // Prepared but not playing: the first frame stays.
    PlayFrames(60);
    EXPECT_TRUE(Red(Middle(*player)));
    player->Play();
    PlayFrames(18);  // 0.3 s: still the red half
    EXPECT_TRUE(Red(Middle(*player)));
    PlayFrames(24);  // 0.7 s: the blue half
    EXPECT_TRUE(Blue(Middle(*player)));
    // A video that does not loop ends on its last frame.
    EXPECT_TRUE(StepUntil([&] { return !player->isPlaying(); }));
    EXPECT_TRUE(Blue(Middle(*player)));
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgainFromItsFirstFrame) {
    VideoPlayer* player = MakePlayer(kRedBlue, true);
    player->playOnPrepared = true;
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return player->isPrepared(); }));
    PlayFrames(42);  // 0.7 s
    EXPECT_TRUE(Blue(Middle(*player)));
    PlayFrames(30);  // 1.2 s: the second pass's red
    EXPECT_TRUE(Red(Middle(*player)));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, AFileThatCannotPlayReportsOneErrorAndIsNeverPrepared) {
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing", PLIMBERRY_FIXTURES_DIR "/gallery/no-such-video.mp4"},
        {"not a video", PLIMBERRY_FIXTURES_DIR "/gallery/broken.mp4"},
    };
    for (const auto& c : cases) {
        errors.clear();
        prepared = 0;
        VideoPlayer* player = MakePlayer(c.path, true);
        player->Prepare();
        player->Play();
        EXPECT_TRUE(StepUntil([&] { return !errors.empty(); })) << c.name;
        PlayFrames(10);
        EXPECT_EQ(errors.size(), 1u) << c.name;
        EXPECT_FALSE(errors.empty() || errors.front().empty()) << c.name;
        EXPECT_FALSE(player->isPrepared()) << c.name;
        EXPECT_FALSE(player->isPlaying()) << c.name;
        EXPECT_EQ(prepared, 0) << c.name;
    }
}

}  // namespace
