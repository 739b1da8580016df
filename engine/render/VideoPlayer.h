#pragma once
// Plays a video file into a texture: the file is decoded off the main thread (engine/platform's decoder),
// and each frame is put into the texture on the main loop when its time comes, in real time, so a video
// plays on while the game's time stands still under a popup. `Prepare` opens the file; once the first frame
// is there the player is prepared (`prepareCompleted`, once per Prepare) and its texture holds that frame;
// a file that cannot be played raises `errorReceived` once with the reason. `Play` starts or goes on, `Stop`
// ends the play and forgets the file's decoder (a later Play prepares again from the start).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Texture;
class VideoDecoder;

class VideoPlayer final : public Component {
public:
    enum class VideoSource { VideoClip, Url };

    VideoSource source = VideoSource::Url;
    std::string url;  // the file's path
    bool isLooping = true;
    bool playOnPrepared = false;  // Prepare then plays at once when ready

    std::function<void(VideoPlayer&)> prepareCompleted;
    std::function<void(VideoPlayer&, const std::string& message)> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool isPrepared() const { return prepared; }
    bool isPlaying() const { return playing; }
    // The seconds of the video shown now.
    double time() const { return playSeconds; }
    // The picture of the frame shown; empty until prepared.
    const std::shared_ptr<Texture>& texture() const { return frameTexture; }

    void Update() override;
    void OnDestroy() override;

private:
    void ShowDueFrame();

    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> frameTexture;
    bool prepared = false;
    bool playing = false;
    bool failed = false;
    double playSeconds = 0;
};

}  // namespace engine
