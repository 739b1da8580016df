// The decoding thread: open the file, find its video stream, decode and convert frame after frame into RGBA,
// and keep a few of them waiting for the main loop, which takes each when its second of play comes.
#include "engine/platform/VideoDecoder.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/FfmpegLibrary.h"

namespace engine {

namespace {

// A picture larger than this is refused rather than decoded into memory.
constexpr int kMaxSide = 4096;

std::string AvError(const FfmpegLibrary& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof(text));
    return text;
}

}  // namespace

struct VideoDecoder::Shared {
    std::string path;
    bool loop = false;

    mutable std::mutex lock;
    std::condition_variable room;  // the queue has room, or the thread is asked to stop
    std::deque<Frame> queue;
    State state = State::Opening;
    bool finished = false;  // the thread decodes no more frames
    std::string error;
    int width = 0, height = 0;
    std::atomic<bool> stop{false};
    std::thread thread;

    void Fail(std::string why) {
        std::lock_guard guard(lock);
        error = std::move(why);
        state = State::Failed;
        finished = true;
        queue.clear();
    }

    // Waits for room in the queue and adds the frame; false when the thread is to stop.
    bool Push(Frame frame) {
        std::unique_lock guard(lock);
        room.wait(guard, [this] { return stop || queue.size() < kFramesAhead; });
        if (stop) return false;
        if (state == State::Opening) {
            width = frame.width;
            height = frame.height;
            state = State::Ready;
        }
        queue.push_back(std::move(frame));
        return true;
    }

    void Run();
};

namespace {

struct Decoding {
    const FfmpegLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scale = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;

    ~Decoding() {
        av.sws_freeContext(scale);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }
};

}  // namespace

void VideoDecoder::Shared::Run() {
    const FfmpegLibrary& av = FfmpegLibrary::Get();
    if (!av.error.empty()) return Fail(av.error);
    Decoding d{av};
    int result = av.avformat_open_input(&d.format, path.c_str(), nullptr, nullptr);
    if (result < 0) return Fail("cannot open " + path + ": " + AvError(av, result));
    if ((result = av.avformat_find_stream_info(d.format, nullptr)) < 0) return Fail("cannot read " + path + ": " + AvError(av, result));
    const AVCodec* codecType = nullptr;
    d.stream = av.av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codecType, 0);
    if (d.stream < 0 || !codecType) return Fail(path + " holds no video the decoder can read");
    AVStream* stream = d.format->streams[d.stream];
    d.codec = av.avcodec_alloc_context3(codecType);
    if (!d.codec || av.avcodec_parameters_to_context(d.codec, stream->codecpar) < 0) return Fail("cannot set up the decoder of " + path);
    if ((result = av.avcodec_open2(d.codec, codecType, nullptr)) < 0) return Fail("cannot start the decoder of " + path + ": " + AvError(av, result));
    if (d.codec->width <= 0 || d.codec->height <= 0 || d.codec->width > kMaxSide || d.codec->height > kMaxSide)
        return Fail(path + " has a picture size the game does not show");
    d.packet = av.av_packet_alloc();
    d.frame = av.av_frame_alloc();
    if (!d.packet || !d.frame) return Fail("out of memory decoding " + path);

    const double timeBase = av_q2d(stream->time_base);
    const AVRational rate = av.av_guess_frame_rate(d.format, stream, nullptr);
    const double frameSeconds = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
    double offset = 0;           // seconds added to this pass's timestamps (a loop runs on)
    double first = -1;           // the first timestamp of the file, which plays at second 0
    double last = -frameSeconds;  // the seconds of the last frame pushed
    int framesThisPass = 0;
    long long counted = 0;       // frames without a timestamp are placed by their count

    // One decoded frame into RGBA and the queue; false when the thread is to stop or the picture cannot be
    // converted.
    auto deliver = [&]() -> bool {
        const int w = d.frame->width, h = d.frame->height;
        if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return true;
        d.scale = av.sws_getCachedContext(d.scale, w, h, static_cast<AVPixelFormat>(d.frame->format), w, h, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!d.scale) {
            Fail("cannot convert the pictures of " + path);
            return false;
        }
        Frame out;
        out.width = w;
        out.height = h;
        out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {w * 4, 0, 0, 0};
        av.sws_scale(d.scale, d.frame->data, d.frame->linesize, 0, h, planes, strides);
        const int64_t stamp = d.frame->best_effort_timestamp;
        double seconds = stamp == AV_NOPTS_VALUE ? static_cast<double>(counted) * frameSeconds : static_cast<double>(stamp) * timeBase;
        if (first < 0) first = seconds;
        seconds = seconds - first + offset;
        // A stream whose stamps go backwards still plays forwards.
        if (seconds <= last) seconds = last + frameSeconds;
        out.seconds = seconds;
        last = seconds;
        ++counted;
        ++framesThisPass;
        return Push(std::move(out));
    };
    // Every frame the decoder holds now; false when the thread is to stop.
    auto drain = [&]() -> bool {
        while (!stop) {
            const int got = av.avcodec_receive_frame(d.codec, d.frame);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
            if (got < 0) {
                Fail("cannot decode " + path + ": " + AvError(av, got));
                return false;
            }
            const bool goOn = deliver();
            av.av_frame_unref(d.frame);
            if (!goOn) return false;
        }
        return false;
    };

    while (!stop) {
        result = av.av_read_frame(d.format, d.packet);
        if (result >= 0) {
            if (d.packet->stream_index == d.stream) {
                const int sent = av.avcodec_send_packet(d.codec, d.packet);
                av.av_packet_unref(d.packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail("cannot decode " + path + ": " + AvError(av, sent));
                if (!drain()) return;
            } else {
                av.av_packet_unref(d.packet);
            }
            continue;
        }
        if (result != AVERROR_EOF) return Fail("cannot read " + path + ": " + AvError(av, result));
        // The end of the file: what the decoder still holds, then the start again or the end.
        av.avcodec_send_packet(d.codec, nullptr);
        if (!drain()) return;
        if (framesThisPass == 0) {
            if (counted == 0) return Fail(path + " holds no picture");
            break;
        }
        if (!loop) break;
        if (av.av_seek_frame(d.format, d.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) break;
        av.avcodec_flush_buffers(d.codec);
        offset = last + frameSeconds;
        first = -1;
        framesThisPass = 0;
    }
    std::lock_guard guard(lock);
    finished = true;
}

VideoDecoder::VideoDecoder(std::string path, bool loop) : shared(std::make_shared<Shared>()) {
    shared->path = std::move(path);
    shared->loop = loop;
    shared->thread = std::thread([s = shared] { s->Run(); });
}

VideoDecoder::~VideoDecoder() {
    shared->stop = true;
    shared->room.notify_all();
    if (shared->thread.joinable()) shared->thread.join();
}

VideoDecoder::State VideoDecoder::state() const {
    std::lock_guard guard(shared->lock);
    return shared->state;
}

std::string VideoDecoder::error() const {
    std::lock_guard guard(shared->lock);
    return shared->error;
}

int VideoDecoder::width() const {
    std::lock_guard guard(shared->lock);
    return shared->width;
}

int VideoDecoder::height() const {
    std::lock_guard guard(shared->lock);
    return shared->height;
}

std::optional<VideoDecoder::Frame> VideoDecoder::TakeFrameFor(double seconds) {
    std::optional<Frame> due;
    {
        std::lock_guard guard(shared->lock);
        while (!shared->queue.empty() && shared->queue.front().seconds <= seconds) {
            due = std::move(shared->queue.front());
            shared->queue.pop_front();
        }
        if (shared->queue.empty() && shared->finished && shared->state == State::Ready) shared->state = State::Ended;
    }
    if (due) shared->room.notify_all();
    return due;
}

}  // namespace engine
