/*
 * Moves decoded frames into a texture from the per-frame Update. Prepare opens a decoder, Update
 * turns its first frame into the texture, and ShowDueFrame then swaps in later frames while
 * playing. Without a decoder, as after Stop, Update does nothing.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Moves the bytes out of the frame, so its rgba must not be read afterwards; width and height stay
// readable.
PixelImage Picture(VideoDecoder::Frame& frame) {
    PixelImage image;
    image.width = frame.width;
    image.height = frame.height;
    image.rgba = std::move(frame.rgba);
    return image;
}

}  // namespace

// Defined here because destroying the unique_ptr member needs VideoDecoder as a complete type.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    decoder = std::make_unique<VideoDecoder>(url, isLooping);
    prepared = false;
    failed = false;
    playSeconds = 0;
}

void VideoPlayer::Play() {
    if (!decoder) Prepare();
    playing = true;
}

void VideoPlayer::Pause() { playing = false; }

void VideoPlayer::Stop() {
    playing = false;
    prepared = false;
    playSeconds = 0;
    decoder.reset();
}

void VideoPlayer::Update() {
    if (!decoder) return;
    const VideoDecoder::State state = decoder->state();
    if (state == VideoDecoder::State::Failed) {
        if (failed) return;
        failed = true;
        playing = false;
        const std::string message = decoder->error();
        if (errorReceived) errorReceived(*this, message);
        return;
    }
    if (!prepared) {
        if (state == VideoDecoder::State::Opening) return;
        // The first frame: the texture takes its size.
        auto first = decoder->TakeFrameFor(0);
        if (!first) return;
        // A texture of the same size is refilled, so its holders see the new video; another size
        // makes a new object, which holders must fetch through texture().
        if (frameTexture && frameTexture->width() == first->width && frameTexture->height() == first->height)
            frameTexture->SetPixels(Picture(*first));
        else
            frameTexture = Texture::Create(Picture(*first));
        prepared = true;
        if (playOnPrepared) playing = true;
        // The callback may call Stop or Prepare, which replaces the decoder, so Update returns
        // without touching it again.
        if (prepareCompleted) prepareCompleted(*this);
        return;
    }
    if (playing) ShowDueFrame();
}

void VideoPlayer::ShowDueFrame() {
    playSeconds += Time::unscaledDeltaTime();
    auto due = decoder->TakeFrameFor(playSeconds);
    if (due) frameTexture->SetPixels(Picture(*due));
    // A video that does not loop stays on its last frame.
    if (decoder->state() == VideoDecoder::State::Ended) playing = false;
}

void VideoPlayer::OnDestroy() { decoder.reset(); }

}  // namespace engine
