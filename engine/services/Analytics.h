#pragma once
// The analytics, attribution and social services of this machine, standing in for a phone's: each takes
// what the game sends and writes it to the service journal (in the persistent data folder, and the record
// the tests read), so that what a real service would receive can be read back call by call. Nothing leaves
// the machine. Keys reach the journal only as "set (n characters)".
//
// - Attribution: initialised with a developer key and a conversion listener, then started; it answers with
//   the install's conversion data (an organic install) in the next frame; events are maps of texts.
// - Map-event analytics: set up (crash reporting, log level, the app's version), started with its key; plain,
//   mapped and timed events.
// - Typed-event analytics: an asynchronous check of its dependencies whose continuation runs on a worker
//   thread; then its default application handle; events are lists of named text or 64-bit parameters.
// - Social: initialised with a completion callback (in the next frame); told that the app was activated.
// - Basic analytics: only started, on the object the game keeps for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Parameter name to text, in the order they were built.
using TextMap = std::vector<std::pair<std::string, std::string>>;

// ---- Attribution ----

struct AttributionListener {
    std::function<void(const std::string& data)> conversionDataSuccess;
    std::function<void(const std::string& error)> conversionDataFail;
    std::function<void(const std::string& data)> appOpenAttribution;
    std::function<void(const std::string& error)> appOpenAttributionFailure;
};

class Attribution final {
public:
    Attribution() = delete;
    static constexpr const char* kServiceName = "Local Attribution";
    static constexpr const char* kPluginVersion = "6.12.0";
    // What the stand-in reports for every install.
    static constexpr const char* kConversionData = R"({"af_status":"Organic","is_first_launch":"true"})";

    static void SetIsDebug(bool on);
    static void InitSDK(std::string_view devKey, std::string_view appId, AttributionListener listener);
    // Sends the conversion data to the listener in the next frame.
    static void StartSDK();
    static bool IsStarted();
    static void SendEvent(std::string_view eventName, const TextMap& values);
    // The service's own log: a line of the engine log, and the journal.
    static void AFLog(std::string_view method, std::string_view text);
    // A callback's text ({"key":"value",...}, flat) as its entries; whatever does not parse is left out.
    static TextMap CallbackDataToMap(std::string_view text);
};

// ---- Map-event analytics ----

class MapAnalytics final {
public:
    MapAnalytics() = delete;
    static constexpr const char* kServiceName = "Local Map Analytics";
    static constexpr const char* kVersion = "4.2.0";
    enum class LogLevel { Error = 0, Warning = 1, Debug = 2, Verbose = 3 };  // Verbose: the most

    struct Setup {
        bool crashReporting = false;
        bool logging = false;
        LogLevel logLevel = LogLevel::Error;
        std::string appVersion;
    };
    static void SetUp(const Setup& setup);
    static void Start(std::string_view apiKey);
    static bool IsStarted();
    static void SetVersionName(std::string_view version);
    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const TextMap& parameters);
    static void LogTimedEvent(std::string_view eventName, const TextMap& parameters);
    static void EndTimedEvent(std::string_view eventName);
};

// ---- Typed-event analytics ----

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };
const char* ToString(DependencyStatus status);

// A named parameter: a text, or a 64-bit whole number.
struct TypedParameter {
    std::string name;
    std::string text;
    std::optional<int64_t> number;

    TypedParameter(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    TypedParameter(std::string name, int64_t number) : name(std::move(name)), number(number) {}
};

// The service's default application, handed out once its dependencies are there.
struct TypedAnalyticsApp {
    std::string name = "[DEFAULT]";
};

class TypedAnalytics final {
public:
    TypedAnalytics() = delete;
    static constexpr const char* kServiceName = "Local Typed Analytics";
    static constexpr const char* kVersion = "11.6.0";

    using Continuation = std::function<void(DependencyStatus status)>;
    // Checks (and would repair) the service's dependencies off the main thread; `continuation` runs on that
    // worker thread with the outcome. The engine waits for a running check when it ends.
    static void CheckAndFixDependenciesAsync(Continuation continuation);
    // The default application, one for the process; safe to ask from any thread.
    static TypedAnalyticsApp* DefaultInstance();
    static void LogEvent(std::string_view eventName, const std::vector<TypedParameter>& parameters);

    // For tests of what depends on the check: the outcome later checks report (Available unless told), and
    // checks held back until released (not held unless told).
    static void SetCheckOutcome(DependencyStatus status);
    static void HoldChecks(bool hold);
    // Waits until every check started so far has run its continuation (a held check is released first).
    static void WaitForChecks();
};

// ---- Social ----

class Social final {
public:
    Social() = delete;
    static constexpr const char* kServiceName = "Local Social";
    static constexpr const char* kSdkVersion = "16.0.1";

    static bool IsInitialized();
    // Initialises the service: in the next frame it is initialised and `onInit` runs. `onHideUnity` is told
    // when the service would hide the game (never, here).
    static void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHideUnity);
    static void ActivateApp();
    static void SetAutoLogAppEventsEnabled(bool on);
    // For tests: an initialisation that does not succeed (initialised stays false; `onInit` still runs).
    static void SetInitFails(bool fails);
};

// ---- Basic analytics ----

// The object the basic analytics service lives on: the game makes it from its template and keeps it.
class BasicAnalyticsAgent final : public Component {};

class BasicAnalytics final {
public:
    BasicAnalytics() = delete;
    static constexpr const char* kServiceName = "Local Basic Analytics";
    static constexpr const char* kVersion = "2.1.0";
    static constexpr const char* kObjectName = "BasicAnalyticsAgent";

    // Starts the service on `agent`.
    static void Initialize(BasicAnalyticsAgent& agent);
};

}  // namespace engine
