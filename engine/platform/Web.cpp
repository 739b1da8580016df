// The web layer's two worker threads: one runs every transfer through one libcurl multi handle (any number
// side by side, each with its own time-outs; libcurl is loaded and the thread started with the first
// transfer), the other reads local files. Finished requests wait in a list
// that the main loop empties at the start of each frame, calling their completions in the order they finished.
#include "engine/platform/Web.h"

#include <arpa/inet.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/CurlLibrary.h"
#include "engine/platform/Files.h"
#include "engine/platform/WebAddress.h"

namespace engine {

namespace {

constexpr const char* kClosing = "the game is closing";

// Set while the layer hands its last completions out as the engine goes: a request made from one of them
// fails at once instead of bringing up a new layer.
bool closingNow = false;

// One request of whatever kind, held by a unique_ptr that moves from queue to queue. The Job
// itself must stay at one address while its transfer runs, because libcurl keeps pointers to it
// and to errorText.
struct Job {
    enum class Kind { Get, File, Reach };
    Kind kind = Kind::Get;
    std::string url;   // Get, Reach
    std::string path;  // File
    uint64_t cap = 0;
    int connectTimeoutMs = 0;
    int totalTimeoutMs = 0;
    std::string trusted;
    std::vector<std::string> resolve;  // "host:port:address"
    WebWorkerStep onWorker;
    WebCompletion done;
    std::function<void(bool)> reached;

    WebResponse response;
    CURL* easy = nullptr;
    curl_slist* resolveList = nullptr;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Runs after the easy handle has left the multi handle, which NetworkLoop and ~WebService both
    // see to. The easy handle goes first because it still refers to the resolve list.
    ~Job() {
        if (easy) CurlLibrary::Get().curl_easy_cleanup(easy);
        if (resolveList) CurlLibrary::Get().curl_slist_free_all(resolveList);
    }
};

bool IsAddressLiteral(const std::string& host) {
    unsigned char buffer[16];
    return ::inet_pton(AF_INET, host.c_str(), buffer) == 1 || ::inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

size_t TakeBody(char* data, size_t size, size_t count, void* user) {
    Job& job = *static_cast<Job*>(user);
    const size_t bytes = size * count;
    // The check comes before the copy, so the body never grows past the cap. With a cap of 10 and
    // 8 bytes held, a piece of 2 is taken and a piece of 3 is not; overCap then lets Finish tell
    // this write error from others.
    if (job.response.body.size() + bytes > job.cap) {
        job.overCap = true;
        return 0;  // ends the transfer with a write error
    }
    job.response.body.insert(job.response.body.end(), data, data + bytes);
    return bytes;
}

std::string TooLarge(uint64_t cap) { return "the answer is larger than " + std::to_string(cap) + " bytes"; }

// Runs on the worker thread that produced the response, and only for a successful one. A refusal
// clears ok but leaves the rest of the response as it is for the completion.
void RunWorkerStep(Job& job) {
    if (!job.response.ok || !job.onWorker) return;
    std::string refusal = job.onWorker(job.response);
    if (!refusal.empty()) {
        job.response.ok = false;
        job.response.error = std::move(refusal);
    }
}

}  // namespace

class WebService final {
public:
    explicit WebService(Engine& engine) : owner(engine) {
        hookId = owner.AddHook(FrameStage::Input, [this] { Deliver(); });
        files = std::thread([this] { FileLoop(); });
    }

    // Both threads are joined before anything is taken apart, so the queues and the multi handle
    // can be used from then on without the lock.
    ~WebService() {
        {
            // Set under the lock so that FileLoop cannot test its wait condition, miss the flag
            // and then sleep through the notification.
            std::lock_guard hold(guard);
            stopping = true;
        }
        fileWake.notify_all();
        if (multi) curl->curl_multi_wakeup(multi);
        if (network.joinable()) network.join();
        files.join();
        owner.RemoveHook(hookId);
        // What finished is handed out as it finished; everything else fails.
        std::vector<std::unique_ptr<Job>> last = std::move(finished);
        for (auto* queue : {&active, &networkQueue, &fileQueue})
            for (auto& job : *queue) {
                // Only jobs that were started have an easy handle. It must leave the multi handle
                // before that is cleaned up and before ~Job frees it.
                if (job->easy) curl->curl_multi_remove_handle(multi, job->easy);
                job->response = WebResponse{};
                job->response.error = kClosing;
                last.push_back(std::move(job));
            }
        if (multi) curl->curl_multi_cleanup(multi);
        closingNow = true;
        for (auto& job : last) Complete(*job);
        closingNow = false;
    }

    WebSettings settings;
    // Counts a request from Submit or Refuse until just before its completion runs in Deliver. The
    // worker loops do not touch it, so it has no lock.
    int pending = 0;

    void Submit(std::unique_ptr<Job> job) {
        if (job->kind == Job::Kind::File) {
            ++pending;
            {
                std::lock_guard hold(guard);
                fileQueue.push_back(std::move(job));
            }
            fileWake.notify_one();
            return;
        }
        if (std::string why = StartNetwork(); !why.empty()) return Refuse(std::move(job), std::move(why));
        ++pending;
        {
            std::lock_guard hold(guard);
            networkQueue.push_back(std::move(job));
        }
        curl->curl_multi_wakeup(multi);
    }

    // A request refused before it starts: it completes in the next frame, like any other.
    void Refuse(std::unique_ptr<Job> job, std::string why) {
        ++pending;
        job->response.error = std::move(why);
        std::lock_guard hold(guard);
        finished.push_back(std::move(job));
    }

private:
    // libcurl, the multi handle and the network thread, brought up for the first transfer; why they cannot
    // be, or empty.
    std::string StartNetwork() {
        // A non-null multi means that all of this is done. The thread starts last, as NetworkLoop
        // uses both curl and multi; after a failure multi stays null and the next transfer tries
        // again.
        if (multi) return {};
        const CurlLibrary& library = CurlLibrary::Get();
        if (!library.error.empty()) return library.error;
        multi = library.curl_multi_init();
        if (!multi) return "the web library could not be set up";
        curl = &library;
        network = std::thread([this] { NetworkLoop(); });
        return {};
    }

    // Called without the lock held, because a completion may itself make requests, which take it.
    // A reachability check passes on only the yes or no; its error text goes no further.
    void Complete(Job& job) {
        if (job.kind == Job::Kind::Reach) {
            if (job.reached) job.reached(job.response.ok);
        } else if (job.done) {
            job.done(std::move(job.response));
        }
    }

    void Deliver() {
        // The list is swapped out under the lock and walked without it. A request refused inside a
        // completion therefore lands in the emptied list and waits for the next frame instead of
        // extending this loop.
        std::vector<std::unique_ptr<Job>> ready;
        {
            std::lock_guard hold(guard);
            ready.swap(finished);
        }
        for (auto& job : ready) {
            --pending;
            Complete(*job);
        }
    }

    void Start(Job& job) {
        job.easy = curl->curl_easy_init();
        CURL* easy = job.easy;
        curl->curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl->curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
        curl->curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorText);
        curl->curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl->curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeoutMs));
        curl->curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.totalTimeoutMs));
        for (const std::string& entry : job.resolve) job.resolveList = curl->curl_slist_append(job.resolveList, entry.c_str());
        if (job.resolveList) curl->curl_easy_setopt(easy, CURLOPT_RESOLVE, job.resolveList);
        if (job.kind == Job::Kind::Reach) {
            // A plain TCP connection: nothing is sent over it.
            curl->curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
            // With this option the transfer counts as done once the connection stands, and Finish
            // then sees CURLE_OK. The http scheme only gives the URL a form libcurl takes, without
            // a TLS handshake.
            curl->curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
        } else {
            curl->curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
            curl->curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
            curl->curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl->curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl->curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl->curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            if (!job.trusted.empty()) {
                // CURL_BLOB_COPY makes libcurl keep its own copy, so the local blob may go out of
                // scope. Clearing the file and directory paths leaves these certificates as the
                // only ones accepted.
                curl_blob blob{job.trusted.data(), job.trusted.size(), CURL_BLOB_COPY};
                curl->curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
                curl->curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
                curl->curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
            }
            // Stops a transfer early when the server announces a length over the cap; TakeBody
            // catches a body whose length was not announced.
            curl->curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.cap));
            curl->curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
            curl->curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
        }
        curl->curl_multi_add_handle(multi, easy);
    }

    // Turns the transfer's result into the response, still on the network thread. The cap is
    // tested before the general error, since a transfer stopped by TakeBody also ends with an
    // error code and would otherwise get libcurl's text for a failed write. A 404 keeps its status
    // and body but stays not ok.
    void Finish(Job& job, CURLcode result) {
        WebResponse& response = job.response;
        long status = 0;
        curl->curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (job.kind == Job::Kind::Reach) {
            response.ok = result == CURLE_OK;
            if (!response.ok) response.error = curl->curl_easy_strerror(result);
        } else if (job.overCap || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = TooLarge(job.cap);
        } else if (result != CURLE_OK) {
            response.error = job.errorText[0] ? std::string(job.errorText) : std::string(curl->curl_easy_strerror(result));
        } else if (status != 200) {
            response.error = "the server answered with status " + std::to_string(status);
        } else {
            response.ok = true;
        }
        RunWorkerStep(job);
    }

    void NetworkLoop() {
        while (true) {
            std::vector<std::unique_ptr<Job>> starting;
            {
                std::lock_guard hold(guard);
                if (stopping) return;
                starting.swap(networkQueue);
            }
            for (auto& job : starting) {
                Start(*job);
                active.push_back(std::move(job));
            }
            int running = 0;
            curl->curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl->curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                auto found = std::find_if(active.begin(), active.end(), [&](const auto& job) { return job->easy == message->easy_handle; });
                if (found == active.end()) continue;
                std::unique_ptr<Job> job = std::move(*found);
                active.erase(found);
                // The result is read before the handle is removed, because removal makes the
                // message invalid. Pushing to finished comes last, since from then on the main
                // thread may complete and destroy the job.
                Finish(*job, message->data.result);
                curl->curl_multi_remove_handle(multi, job->easy);
                std::lock_guard hold(guard);
                finished.push_back(std::move(job));
            }
            // Waits for socket activity, at most a second. A wakeup sent before the wait begins
            // still ends it, so a job queued after the swap above is not held up.
            curl->curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void FileLoop() {
        while (true) {
            std::unique_ptr<Job> job;
            {
                std::unique_lock hold(guard);
                // The condition also covers a notification sent while a file was being read and a
                // wakeup without cause. Stopping wins over queued files, which the destructor then
                // fails.
                fileWake.wait(hold, [this] { return stopping || !fileQueue.empty(); });
                if (stopping) return;
                job = std::move(fileQueue.front());
                fileQueue.erase(fileQueue.begin());
            }
            std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(job->path, job->cap);
            if (bytes) {
                job->response.ok = true;
                job->response.body = std::move(*bytes);
            } else if (!Files::Exists(job->path)) {
                job->response.error = "no such file";
            } else if (Files::IsFile(job->path) && Files::Size(job->path).value_or(0) > job->cap) {
                job->response.error = TooLarge(job->cap);
            } else {
                job->response.error = "not a readable regular file";
            }
            RunWorkerStep(*job);
            std::lock_guard hold(guard);
            finished.push_back(std::move(job));
        }
    }

    Engine& owner;
    int hookId = 0;
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;  // and the network thread, from the first transfer on
    std::mutex guard;
    std::condition_variable fileWake;
    bool stopping = false;
    std::vector<std::unique_ptr<Job>> networkQueue, fileQueue, finished;
    std::vector<std::unique_ptr<Job>> active;  // the network thread's own
    std::thread network, files;
};

namespace {

WebService& Service() {
    Engine& engine = Engine::Current();
    if (WebService* service = engine.GetService<WebService>()) return *service;
    engine.SetService(std::make_unique<WebService>(engine));
    return *engine.GetService<WebService>();
}

// A request can lower the setting but not raise it: with a setting of 64 MiB, 0 gives 64 MiB, 1
// MiB stays and 100 MiB becomes 64 MiB.
uint64_t Cap(uint64_t asked, const WebSettings& settings) {
    return asked == 0 ? settings.maxBytes : std::min(asked, settings.maxBytes);
}

int Limit(int asked, int setting) { return asked <= 0 ? setting : std::min(asked, setting); }

// The host table as libcurl's resolve entries for one port, so that a name of the table never reaches the
// system's lookup.
std::vector<std::string> ResolveEntries(const WebSettings& settings, int port) {
    // Each entry has the form name:443:address. The whole table is listed, so a redirect to
    // another of its names on the same port is covered too.
    std::vector<std::string> entries;
    for (const auto& [name, address] : settings.hosts)
        entries.push_back(name + ":" + std::to_string(port) + ":" + address);
    return entries;
}

// Why the host cannot be looked up under the settings, or empty.
std::string LookupRefusal(const WebSettings& settings, const std::string& host) {
    // The name is compared exactly. Get passes the host in lower case, so a table name must be in
    // lower case to match there.
    if (settings.systemLookup || IsAddressLiteral(host) || host == "localhost" || settings.hosts.contains(host)) return {};
    return "could not resolve host " + host;
}

// Copies the settings into the job, so the worker threads do not read WebSettings while the game
// changes it, and a later change does not reach a request already made.
std::unique_ptr<Job> NewJob(Job::Kind kind, const WebSettings& settings) {
    auto job = std::make_unique<Job>();
    job->kind = kind;
    job->connectTimeoutMs = settings.connectTimeoutMs;
    job->totalTimeoutMs = settings.totalTimeoutMs;
    job->cap = settings.maxBytes;
    job->trusted = settings.trustedCertificates;
    return job;
}

void FailAtClose(WebCompletion& done) {
    WebResponse response;
    response.error = kClosing;
    if (done) done(std::move(response));
}

}  // namespace

WebSettings& Web::Settings() { return Service().settings; }

int Web::Pending() { return Engine::HasCurrent() && Engine::Current().GetService<WebService>() ? Service().pending : 0; }

void Web::Get(WebRequest request, WebCompletion done) {
    if (closingNow) return FailAtClose(done);
    constexpr std::string_view kFileScheme = "file://";
    if (request.url.starts_with(kFileScheme))
        return ReadFile(request.url.substr(kFileScheme.size()), request.maxBytes, std::move(request.onWorker), std::move(done));
    WebService& service = Service();
    const WebSettings& settings = service.settings;
    auto job = NewJob(Job::Kind::Get, settings);
    job->url = request.url;
    job->cap = Cap(request.maxBytes, settings);
    job->totalTimeoutMs = Limit(request.totalTimeoutMs, settings.totalTimeoutMs);
    job->onWorker = std::move(request.onWorker);
    // The completion goes into the job before the address is checked, so that each refusal below
    // still reaches it.
    job->done = std::move(done);
    std::string error;
    const std::optional<WebAddress> address = ParseWebAddress(request.url, &error);
    if (!address) return service.Refuse(std::move(job), error);
    if (address->scheme != "https") return service.Refuse(std::move(job), "only https addresses are fetched");
    if (std::string refusal = LookupRefusal(settings, address->host); !refusal.empty())
        return service.Refuse(std::move(job), refusal);
    job->resolve = ResolveEntries(settings, address->port);
    service.Submit(std::move(job));
}

void Web::ReadFile(std::string path, uint64_t maxBytes, WebWorkerStep onWorker, WebCompletion done) {
    if (closingNow) return FailAtClose(done);
    WebService& service = Service();
    auto job = NewJob(Job::Kind::File, service.settings);
    job->path = std::move(path);
    job->cap = Cap(maxBytes, service.settings);
    job->onWorker = std::move(onWorker);
    job->done = std::move(done);
    service.Submit(std::move(job));
}

void Web::CheckReachable(std::string host, int port, std::function<void(bool)> done) {
    if (closingNow) {
        if (done) done(false);
        return;
    }
    WebService& service = Service();
    const WebSettings& settings = service.settings;
    auto job = NewJob(Job::Kind::Reach, settings);
    // A check is nothing but a connection, so the connect time-out bounds all of it: 5000 ms by
    // default, not 60000.
    job->totalTimeoutMs = settings.connectTimeoutMs;
    job->reached = std::move(done);
    if (host.empty() || port <= 0 || port > 65535) return service.Refuse(std::move(job), "no host to reach");
    if (std::string refusal = LookupRefusal(settings, host); !refusal.empty()) return service.Refuse(std::move(job), refusal);
    // A host with a colon is taken for an IPv6 literal and bracketed, so ::1 with port 8080 gives
    // [::1]:8080 and the port stays apart from the address.
    const bool v6 = host.find(':') != std::string::npos;
    job->url = "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
    job->resolve = ResolveEntries(settings, port);
    service.Submit(std::move(job));
}

}  // namespace engine
