#pragma once
// A video file decoded on a thread of its own (FFmpeg's libavformat, libavcodec and libswscale): the frames
// come out as RGBA pictures with the second of play at which each is due, a few ahead of the one shown, so
// that the main loop only takes the picture that is due and never waits for a decoder. A looping video
// starts again from its first frame, its seconds running on.
//
// The decoder reports once where it stands: opening, ready (its first frame is decoded: the size is known),
// failed (the file cannot be opened or holds no video the decoder can read, or FFmpeg's libraries, opened
// when the first video is decoded, cannot be loaded; `error()` says why), or ended
// (the last frame of a video that does not loop has been taken). Everything here may be called from the main
// thread at any time; the destructor stops the thread and waits for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder {
public:
    enum class State { Opening, Ready, Failed, Ended };

    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
        double seconds = 0;         // when it is due, from the start of play
    };

    VideoDecoder(std::string path, bool loop);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    State state() const;
    std::string error() const;
    // The picture size; 0 until ready.
    int width() const;
    int height() const;

    // The latest frame due at `seconds` of play, dropping the ones before it that were never shown; nothing
    // when no new frame is due yet.
    std::optional<Frame> TakeFrameFor(double seconds);

    // The frames kept decoded ahead of the one shown.
    static constexpr std::size_t kFramesAhead = 3;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

}  // namespace engine
