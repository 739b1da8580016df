/*
 * Fills a table of FFmpeg function pointers from four shared libraries at run time and keeps it
 * for the rest of the run. The first call of Get runs Load, and later calls return the same table,
 * whether it succeeded or not. Callers check `error` before using the pointers, because a failed
 * load can leave some of them null.
 */
#include "engine/platform/FfmpegLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

FfmpegLibrary Load() {
    FfmpegLibrary av;
    // The file names carry the major versions of the headers compiled against: a major of 59 gives
    // "libavutil.so.59". FFmpeg may change its structures between major versions, so another one
    // would not fit the code that reads their fields.
    SharedLibrary util("libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR));
    SharedLibrary scale("libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR));
    SharedLibrary codec("libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR));
    SharedLibrary format("libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR));
#define PLIMBERRY_FFMPEG(library, name) library.Resolve(av.name, #name)
    // Each function is asked of the library that exports it. The chain stops at the first one
    // missing, and the later pointers stay null.
    const bool found = PLIMBERRY_FFMPEG(util, av_strerror) && PLIMBERRY_FFMPEG(util, av_log_set_level) &&
                       PLIMBERRY_FFMPEG(util, av_frame_alloc) && PLIMBERRY_FFMPEG(util, av_frame_unref) &&
                       PLIMBERRY_FFMPEG(util, av_frame_free) && PLIMBERRY_FFMPEG(scale, sws_getCachedContext) &&
                       PLIMBERRY_FFMPEG(scale, sws_scale) && PLIMBERRY_FFMPEG(scale, sws_freeContext) &&
                       PLIMBERRY_FFMPEG(codec, av_packet_alloc) && PLIMBERRY_FFMPEG(codec, av_packet_unref) &&
                       PLIMBERRY_FFMPEG(codec, av_packet_free) && PLIMBERRY_FFMPEG(codec, avcodec_alloc_context3) &&
                       PLIMBERRY_FFMPEG(codec, avcodec_parameters_to_context) && PLIMBERRY_FFMPEG(codec, avcodec_open2) &&
                       PLIMBERRY_FFMPEG(codec, avcodec_send_packet) && PLIMBERRY_FFMPEG(codec, avcodec_receive_frame) &&
                       PLIMBERRY_FFMPEG(codec, avcodec_flush_buffers) && PLIMBERRY_FFMPEG(codec, avcodec_free_context) &&
                       PLIMBERRY_FFMPEG(format, avformat_open_input) && PLIMBERRY_FFMPEG(format, avformat_find_stream_info) &&
                       PLIMBERRY_FFMPEG(format, av_find_best_stream) && PLIMBERRY_FFMPEG(format, av_guess_frame_rate) &&
                       PLIMBERRY_FFMPEG(format, av_read_frame) && PLIMBERRY_FFMPEG(format, av_seek_frame) &&
                       PLIMBERRY_FFMPEG(format, avformat_close_input);
#undef PLIMBERRY_FFMPEG
    if (!found) {
        // Any of the four may be the one that failed; the first with a message, in this order, is
        // reported.
        for (const SharedLibrary* library : {&util, &scale, &codec, &format})
            if (!library->error().empty()) {
                av.error = "the video library could not be loaded: " + library->error();
                break;
            }
        return av;
    }
    // The library's own messages would only repeat on standard error what error() tells the game.
    av.av_log_set_level(AV_LOG_QUIET);
    return av;
}

}  // namespace

const FfmpegLibrary& FfmpegLibrary::Get() {
    // The language runs this initialiser once even when several threads arrive together; the
    // others wait for it.
    static const FfmpegLibrary loaded = Load();
    return loaded;
}

}  // namespace engine
