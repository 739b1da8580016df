#pragma once
// The web layer: GET over HTTPS (libcurl), reads of local files, and the reachability check, all run off the
// main thread and delivered on the main loop (at the start of a frame, before the updates and routines).
//
//   engine::WebRequest request;
//   request.url = "https://cdn.example/a/GalleryMeta.csv";
//   request.maxBytes = 1 << 20;
//   engine::Web::Get(std::move(request), [](engine::WebResponse response) {
//       if (response.ok) Use(response.Text()); else Warn(response.error);
//   });
//
// Every request gets exactly one completion, success or failure: a time-out, a refused or unknown address, a
// status other than 200, a body over its cap, a failed check, and also the end of the engine (the
// completion then runs while the engine goes, with the error "the game is closing"). The completion runs
// whether or not the one who asked is still there: it must hold what it touches weakly (engine::Ref, a
// shared state), never a raw pointer to a scene object.
//
// What the layer holds to: only https addresses are fetched and redirects go to https only; the server's
// certificate and host name are always verified (against the system's trust store, or the certificates of
// WebSettings::trustedCertificates); every transfer has a connect and a total time-out and a size cap;
// nothing goes through a proxy; the bytes come as the server sent them (no content encoding is asked for).
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct WebSettings {
    int connectTimeoutMs = 5000;   // host lookup, TCP connection and TLS handshake
    int totalTimeoutMs = 60000;    // a whole request, from its start to its last byte
    uint64_t maxBytes = 64u << 20;  // the largest body any request takes
    // PEM certificates trusted in place of the system's store: tests trust their own server this way.
    // Verification itself never turns off. Empty: the system's store.
    std::string trustedCertificates;
    // Host names looked up here before the system's lookup (name -> address).
    std::map<std::string, std::string> hosts;
    // False: a name that `hosts` lacks does not resolve, without asking a name server (tests).
    bool systemLookup = true;
};

struct WebResponse {
    bool ok = false;
    int status = 0;     // the HTTP status; 0 for a local file and when none came
    std::string error;  // why it failed; empty on success
    std::vector<uint8_t> body;
    std::any product;   // what the request's worker step made of the body (a decoded picture, ...)

    std::string Text() const { return std::string(body.begin(), body.end()); }
};

// A check or a conversion of the body, run on the worker thread before the completion: an empty answer
// lets the request succeed, any other text fails it with that text. It may fill `product`; it must not
// touch the scene.
using WebWorkerStep = std::function<std::string(WebResponse&)>;
using WebCompletion = std::function<void(WebResponse)>;

struct WebRequest {
    std::string url;          // https://...; a file:// address reads a local file (see ReadFile)
    int totalTimeoutMs = 0;   // 0: the settings'; never longer than the settings'
    uint64_t maxBytes = 0;    // 0: the settings'; never more than the settings'
    WebWorkerStep onWorker;   // optional
};

class Web final {
public:
    Web() = delete;

    // The settings of the current engine's web layer, read by each request when it starts.
    static WebSettings& Settings();

    static void Get(WebRequest request, WebCompletion done);
    // A local file (the caches): read on a worker thread, capped at `maxBytes` (0: the settings' cap).
    static void ReadFile(std::string path, uint64_t maxBytes, WebWorkerStep onWorker, WebCompletion done);
    // Whether a TCP connection to host:port can be made within the connect time-out (a desktop game may not
    // send an ICMP ping). The host lookup runs on the worker too. Nothing is sent over the connection.
    static void CheckReachable(std::string host, int port, std::function<void(bool)> done);

    // Requests of the current engine whose completion has not run yet.
    static int Pending();
};

}  // namespace engine
