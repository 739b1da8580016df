/*
 * Stands in for several analytics services: calls are written to the service journal, and the
 * answers a game waits for are made up locally. Attribution and social replies are posted to the
 * main loop, while dependency checks run on worker threads and answer from there. What the
 * services have been told is kept per engine, so most calls need a current engine.
 */
#include "engine/services/Analytics.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/MainLoop.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

namespace {

// Per engine: what each service has been told so far.
struct AnalyticsState {
    bool attributionStarted = false;
    // Looked up when the posted reply runs, not when StartSDK is called, so the listener set last
    // by then gets it.
    AttributionListener attributionListener;
    bool mapStarted = false;
    bool socialInitialized = false;
    bool socialInitFails = false;
};

// Made on the first ask and owned by the engine; a new engine begins with nothing started.
AnalyticsState& State() {
    Engine& engine = Engine::Current();
    if (auto* state = engine.GetService<AnalyticsState>()) return *state;
    engine.SetService(std::make_unique<AnalyticsState>());
    return *engine.GetService<AnalyticsState>();
}

void Record(const char* service, const char* call, JournalArgs args = {}) {
    ServiceJournal::Current().Record(service, call, std::move(args));
}

// The event name comes first, then the values in their given order. A value that is itself named
// "event" is added beside the name and does not replace it.
JournalArgs EventArgs(std::string_view eventName, const TextMap& values) {
    JournalArgs args{{"event", eventName}};
    for (const auto& [name, value] : values) args.emplace_back(name, value);
    return args;
}

// The worker threads of the typed-event service's dependency checks, joined when the engine goes.
class DependencyChecks final {
public:
    // Workers write through this reference instead of looking up the current engine, so their
    // entries go to the journal of the engine that started them. The journal must live until Join
    // is done.
    explicit DependencyChecks(ServiceJournal& journal) : journal(journal) {}
    ~DependencyChecks() { Join(); }
    DependencyChecks(const DependencyChecks&) = delete;
    DependencyChecks& operator=(const DependencyChecks&) = delete;

    static DependencyChecks& Current() {
        Engine& engine = Engine::Current();
        if (auto* checks = engine.GetService<DependencyChecks>()) return *checks;
        engine.SetService(std::make_unique<DependencyChecks>(ServiceJournal::Of(engine)));
        return *engine.GetService<DependencyChecks>();
    }

    // Starts one thread per check. The new thread needs the mutex held here, so it cannot pass its
    // wait before it is stored in `workers`.
    void Start(TypedAnalytics::Continuation continuation) {
        const std::lock_guard lock(mutex);
        workers.emplace_back([this, continuation = std::move(continuation)] {
            DependencyStatus status;
            {
                std::unique_lock wait(mutex);
                // The predicate covers both a hold lifted before the wait began and a spurious
                // wake-up. With no hold the thread goes straight on.
                released.wait(wait, [this] { return !hold; });
                // Read on release, not at the start, so an outcome set while the check is held is
                // the one reported.
                status = outcome;
            }
            journal.Record("TypedAnalytics", "DependencyCheckDone", {{"status", ToString(status)}});
            // Runs on the worker thread with the mutex released, so it may start or hold checks
            // without a deadlock. It must pass work for the game to the main loop itself, and must
            // not wait for the checks, since a thread cannot join itself.
            if (continuation) continuation(status);
        });
    }
    void SetOutcome(DependencyStatus status) {
        const std::lock_guard lock(mutex);
        outcome = status;
    }
    void Hold(bool on) {
        {
            const std::lock_guard lock(mutex);
            hold = on;
        }
        // Notified after the lock is dropped, so woken threads do not run straight into a held
        // mutex. Turning the hold on also wakes them, but the predicate sends them back to
        // waiting.
        released.notify_all();
    }
    void Join() {
        // Held checks would never finish, so waiting for them lifts the hold first, and it stays
        // lifted afterwards.
        Hold(false);
        std::vector<std::thread> running;
        {
            const std::lock_guard lock(mutex);
            // The threads are moved out under the lock and joined without it, because each needs
            // the mutex to get past its wait.
            running.swap(workers);
        }
        for (std::thread& worker : running) worker.join();
    }

private:
    ServiceJournal& journal;
    std::mutex mutex;
    std::condition_variable released;
    bool hold = false;
    DependencyStatus outcome = DependencyStatus::Available;
    std::vector<std::thread> workers;
};

// A quoted text of a flat JSON object starting at `pos` (just after its quote); its end is left in `pos`.
std::optional<std::string> QuotedText(std::string_view text, std::size_t& pos) {
    // On success `pos` is just after the closing quote. A text without one, or one that ends in a
    // lone backslash, gives nullopt.
    std::string out;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == '"') return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos >= text.size()) return std::nullopt;
        const char escaped = text[pos++];
        switch (escaped) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: out += escaped; break;  // \" \\ \/ as themselves; \u is kept as its letters
        }
    }
    return std::nullopt;
}

}  // namespace

// ---- Attribution ----

void Attribution::SetIsDebug(bool on) { Record("Attribution", "SetIsDebug", {{"on", on}}); }

void Attribution::InitSDK(std::string_view devKey, std::string_view appId, AttributionListener listener) {
    Record("Attribution", "InitSDK", {{"dev_key", ServiceJournal::KeyNote(devKey)}, {"app_id", appId}});
    State().attributionListener = std::move(listener);
}

void Attribution::StartSDK() {
    Record("Attribution", "StartSDK");
    AnalyticsState& state = State();
    // A second start is journalled but brings no second conversion reply.
    if (state.attributionStarted) return;
    state.attributionStarted = true;
    // The install is reported as an organic one, as to a game that no campaign brought.
    MainLoop::Post([] {
        // A copy, so the listener may call InitSDK and replace the stored one while it runs.
        const AttributionListener listener = State().attributionListener;
        if (listener.conversionDataSuccess) listener.conversionDataSuccess(kConversionData);
    });
}

bool Attribution::IsStarted() { return State().attributionStarted; }

void Attribution::SendEvent(std::string_view eventName, const TextMap& values) {
    Record("Attribution", "SendEvent", EventArgs(eventName, values));
}

void Attribution::AFLog(std::string_view method, std::string_view text) {
    Record("Attribution", "AFLog", {{"method", method}, {"text", text}});
    Log::Info("[Attribution] " + std::string(method) + ": " + std::string(text));
}

// Reads a flat JSON object into text pairs: {"a": 12, "b": "x"} gives a = 12 and b = x, both as
// text. It is lenient: text without a brace gives an empty list, and broken text gives the pairs
// read before the break. A repeated key is kept each time, in order.
TextMap Attribution::CallbackDataToMap(std::string_view text) {
    TextMap entries;
    std::size_t pos = text.find('{');
    if (pos == std::string_view::npos) return entries;
    ++pos;
    while (true) {
        // Looking for the next quote skips commas, spaces and line breaks between pairs; after the
        // closing brace there is usually none left, which ends the loop.
        pos = text.find('"', pos);
        if (pos == std::string_view::npos) break;
        ++pos;
        std::optional<std::string> key = QuotedText(text, pos);
        if (!key) break;
        pos = text.find(':', pos);
        if (pos == std::string_view::npos) break;
        ++pos;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos < text.size() && text[pos] == '"') {
            ++pos;
            std::optional<std::string> value = QuotedText(text, pos);
            if (!value) break;
            entries.emplace_back(std::move(*key), std::move(*value));
        } else {
            // A bare value (a number, true, false, null) up to the next separator.
            const std::size_t end = text.find_first_of(",}", pos);
            // For {"n": 12 } the cut runs from the 1 to the brace and gives "12 " with its space,
            // which the loop below trims to "12".
            std::string value(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
            while (!value.empty() && value.back() == ' ') value.pop_back();
            entries.emplace_back(std::move(*key), std::move(value));
            // A bare value with no separator after it took the rest of the text, so there is
            // nothing left to read.
            if (end == std::string_view::npos) break;
            pos = end;
        }
    }
    return entries;
}

// ---- Map-event analytics ----

void MapAnalytics::SetUp(const Setup& setup) {
    Record("MapAnalytics", "SetUp",
           {{"crash_reporting", setup.crashReporting},
            {"logging", setup.logging},
            {"log_level", static_cast<int>(setup.logLevel)},
            {"app_version", setup.appVersion}});
}

void MapAnalytics::Start(std::string_view apiKey) {
    Record("MapAnalytics", "Start", {{"api_key", ServiceJournal::KeyNote(apiKey)}});
    // Only IsStarted reads this; events logged before Start are journalled just the same.
    State().mapStarted = true;
}

bool MapAnalytics::IsStarted() { return State().mapStarted; }

void MapAnalytics::SetVersionName(std::string_view version) { Record("MapAnalytics", "SetVersionName", {{"version", version}}); }

void MapAnalytics::LogEvent(std::string_view eventName) { Record("MapAnalytics", "LogEvent", {{"event", eventName}}); }

void MapAnalytics::LogEvent(std::string_view eventName, const TextMap& parameters) {
    Record("MapAnalytics", "LogEvent", EventArgs(eventName, parameters));
}

void MapAnalytics::LogTimedEvent(std::string_view eventName, const TextMap& parameters) {
    Record("MapAnalytics", "LogTimedEvent", EventArgs(eventName, parameters));
}

void MapAnalytics::EndTimedEvent(std::string_view eventName) { Record("MapAnalytics", "EndTimedEvent", {{"event", eventName}}); }

// ---- Typed-event analytics ----

const char* ToString(DependencyStatus status) {
    // Without a default case a compiler can warn when a new status has no name here; a value
    // outside the enum falls through to the last return.
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void TypedAnalytics::CheckAndFixDependenciesAsync(Continuation continuation) {
    Record("TypedAnalytics", "CheckAndFixDependenciesAsync");
    // Returns at once; the continuation is called later on a worker thread, or not until release
    // while checks are held.
    DependencyChecks::Current().Start(std::move(continuation));
}

TypedAnalyticsApp* TypedAnalytics::DefaultInstance() {
    // One for the process, made once whichever thread asks first.
    static TypedAnalyticsApp app;
    // The caller gets a pointer to a static object and must not delete it.
    return &app;
}

void TypedAnalytics::LogEvent(std::string_view eventName, const std::vector<TypedParameter>& parameters) {
    JournalArgs args{{"event", eventName}};
    for (const TypedParameter& p : parameters) {
        // A set number wins and the text is then ignored; testing the optional, not its value,
        // keeps a number of 0.
        if (p.number) args.emplace_back(p.name, *p.number);
        else args.emplace_back(p.name, p.text);
    }
    Record("TypedAnalytics", "LogEvent", std::move(args));
}

// Also applies to checks that were started earlier and are still held.
void TypedAnalytics::SetCheckOutcome(DependencyStatus status) { DependencyChecks::Current().SetOutcome(status); }

void TypedAnalytics::HoldChecks(bool hold) { DependencyChecks::Current().Hold(hold); }

void TypedAnalytics::WaitForChecks() { DependencyChecks::Current().Join(); }

// ---- Social ----

bool Social::IsInitialized() {
    const bool initialized = State().socialInitialized;
    Record("Social", "IsInitialized", {{"answer", initialized}});
    return initialized;
}

void Social::Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHideUnity) {
    Record("Social", "Init");
    // Put off to the main loop, so IsInitialized still answers false right after Init returns.
    MainLoop::Post([onInit = std::move(onInit)] {
        AnalyticsState& state = State();
        // A failure leaves the flag as it was, so an earlier success is not undone. onInit is
        // called either way, and the caller has to ask IsInitialized to learn the result.
        if (!state.socialInitFails) state.socialInitialized = true;
        Record("Social", "OnInitComplete", {{"initialized", state.socialInitialized}});
        if (onInit) onInit();
    });
    (void)onHideUnity;  // the stand-in never hides the game
}

void Social::ActivateApp() { Record("Social", "ActivateApp"); }

void Social::SetAutoLogAppEventsEnabled(bool on) { Record("Social", "SetAutoLogAppEventsEnabled", {{"on", on}}); }

// Read when the posted part of Init runs, so it still counts if set after Init in the same frame.
void Social::SetInitFails(bool fails) { State().socialInitFails = fails; }

// ---- Basic analytics ----

void BasicAnalytics::Initialize(BasicAnalyticsAgent& agent) {
    // The agent must already sit on a game object, since its name is what gets journalled.
    Record("BasicAnalytics", "Initialize", {{"object", agent.gameObject()->name}});
}

}  // namespace engine
