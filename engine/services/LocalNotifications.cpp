/*
 * Keeps a per-engine schedule of notifications, ordered by due moment and mirrored in a file after
 * each change. The public calls go through NotificationService, which is made on first use, loads
 * the file and hooks into the late stage of the frame. From then on the hook looks at the soonest
 * entry each frame; when it is due, it leaves the schedule, appears as a banner, goes to the
 * desktop if there is a notifier, and reaches the game's handler if one is set. Until something
 * asks for the service, entries left by an earlier run stay in the file unshown.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/Files.h"
#include "engine/services/ServiceJournal.h"
#include "engine/services/ServiceScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr const char* kJournalName = "Notifications";
constexpr uint64_t kMaxFileBytes = 1 << 20;
// A delay past this is held to it: the schedule keeps dates a calendar can hold.
constexpr int64_t kMaxDelaySeconds = int64_t{100} * 365 * 86400;

RectTransform* RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

// The schedule's file keeps one notification a line: id, due moment (milliseconds on the local time line),
// title and text, separated by tabs; a tab, a line break or a backslash in a text is written escaped.
std::string Escape(const std::string& text) {
    // The backslash itself is doubled so that reading back is unambiguous: a backslash followed by
    // the letter t in a title returns as those two characters, not as a tab.
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// Undoes Escape. A backslash at the very end is kept as it is, and one before any character other
// than t, n or r yields that character, which also turns a doubled backslash back into one.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Empty fields are kept, so an entry with an empty title or text still has its four parts; an
// empty line gives one empty part.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

// A banner at the top of the screen that goes by itself.
class Banner final : public Component {
public:
    double remaining = LocalNotifications::kBannerSeconds;
    void Update() override {
        // Counts unscaled time, so the banner also leaves while the game's time is slowed or
        // stopped.
        remaining -= Time::unscaledDeltaTime();
        if (remaining <= 0) GameObject::Destroy(gameObject());
    }
};

// Gives null when no banner screen could be opened; the caller's reference is then not valid and
// does not hold back the next notification.
GameObject* ShowBanner(const ScheduledNotification& shown) {
    GameObject* root = ServiceScreens::OpenBanner("NotificationBanner");
    if (!root) return nullptr;
    GameObject* plate = GameObject::Create("Plate", root, true);
    RectOf(plate)->Place({0.5f, 1}, {660, 140}, {0, -90});
    auto* image = plate->AddComponent<Image>();
    image->color = Color(0.1f, 0.08f, 0.18f, 0.94f);
    // Keeps the plate from catching input meant for the game beneath it.
    image->raycastTarget = false;
    ServiceScreens::Label("Title", plate, {0, 30}, {620, 44}, 28, Color(1.0f, 0.85f, 0.35f, 1))->text = shown.title;
    ServiceScreens::Label("Text", plate, {0, -22}, {620, 44}, 26, Color::White())->text = shown.text;
    // Sits on the root, so that when its time is up the whole banner goes and not just the plate.
    root->AddComponent<Banner>();
    return root;
}

// Per engine: the schedule, its file, the banner on screen and the desktop's service.
class NotificationService final {
public:
    // The journal is made first, so that it outlasts the desktop's worker, which writes to it.
    explicit NotificationService(Engine& engine) : owner(engine), journal(ServiceJournal::Of(engine)) {
        const std::string& folder = Application::persistentDataPath();
        if (!folder.empty()) file = Files::JoinPath(folder, LocalNotifications::kFileName);
        // The file path must be set before this, and the hook comes last, so that the first check
        // sees the loaded schedule.
        Load();
        if (!engine.headless()) desktop = std::make_unique<DesktopNotifier>();
        hookId = owner.AddHook(FrameStage::Late, [this] { ShowDue(); });
    }
    // The hook captures this object, so it must be gone before the object is.
    ~NotificationService() { owner.RemoveHook(hookId); }
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    static NotificationService& Of(Engine& engine) {
        if (auto* service = engine.GetService<NotificationService>()) return *service;
        engine.SetService(std::make_unique<NotificationService>(engine));
        return *engine.GetService<NotificationService>();
    }

    // An id occurs at most once in the schedule: putting id 7 again replaces the earlier 7, with
    // its texts and due moment.
    void Put(ScheduledNotification notification) {
        std::erase_if(schedule, [&](const ScheduledNotification& n) { return n.id == notification.id; });
        schedule.push_back(std::move(notification));
        Sort();
        Store();
    }
    bool Remove(int id) {
        const auto removed = std::erase_if(schedule, [id](const ScheduledNotification& n) { return n.id == id; });
        // An unknown id changes nothing, so the file is not rewritten for it.
        if (removed) Store();
        return removed > 0;
    }
    void RemoveAll() {
        schedule.clear();
        Store();
    }

    NotificationSettings settings;
    std::vector<ScheduledNotification> schedule;
    Ref<GameObject> banner;
    // Null in a headless engine or after UseDesktopBus with an empty address; banners and the
    // game's handler work without it.
    std::unique_ptr<DesktopNotifier> desktop;

private:
    // ShowDue looks only at the front, so anything that adds entries must sort afterwards. The
    // sort is stable: of two entries due at the same moment, the one added first is shown first.
    void Sort() {
        std::stable_sort(schedule.begin(), schedule.end(),
                         [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.due < b.due; });
    }
    void Load() {
        if (file.empty()) return;
        const std::optional<std::string> text = Files::ReadAllText(file, kMaxFileBytes);
        if (!text) return;
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line)) {
            const std::vector<std::string> parts = SplitTabs(line);
            // Escaping keeps tabs out of the texts, so a whole entry has exactly four parts;
            // anything else is skipped.
            if (parts.size() != 4) continue;
            try {
                ScheduledNotification n;
                // The number conversions throw on text that is no number or is out of range, which
                // drops only this entry.
                n.id = std::stoi(parts[0]);
                n.due = DateTime::FromTotalMilliseconds(std::stoll(parts[1]));
                n.title = Unescape(parts[2]);
                n.text = Unescape(parts[3]);
                // If an id occurs twice in the file, the later line wins, as with Put.
                std::erase_if(schedule, [&](const ScheduledNotification& s) { return s.id == n.id; });
                schedule.push_back(std::move(n));
            } catch (const std::exception&) {
                // A damaged line is left out; the rest of the schedule stands.
            }
        }
        Sort();
    }
    void Store() const {
        if (file.empty()) return;
        std::string text;
        for (const ScheduledNotification& n : schedule)
            text += std::to_string(n.id) + '\t' + std::to_string(n.due.TotalMilliseconds()) + '\t' + Escape(n.title) + '\t' + Escape(n.text) + '\n';
        if (!Files::WriteAllText(file, text)) Log::Warning("[LocalNotifications] the schedule could not be kept");
    }
    // One due notification a frame, the soonest first, and none while a banner still shows.
    void ShowDue() {
        if (schedule.empty() || banner.IsValid()) return;
        const DateTime now = owner.clock().LocalNow();
        // The front is the soonest, so if it is not due, nothing is. An entry due exactly now
        // counts as due.
        if (schedule.front().due > now) return;
        // A copy, because the erase below destroys the entry, and because the handler may change
        // the schedule while it still uses this one.
        const ScheduledNotification shown = schedule.front();
        schedule.erase(schedule.begin());
        // Stored before anything is shown, so a run that ends during the steps below does not show
        // the entry again next time.
        Store();
        journal.Record(kJournalName, "Shown", {{"id", shown.id}, {"title", shown.title}, {"text", shown.text}});
        Log::Info("[LocalNotifications] " + shown.title + ": " + shown.text);
        banner = ShowBanner(shown);
        if (desktop) {
            // The answer comes on the desktop's worker, so the callback carries just the journal's
            // address and the id, not this service.
            ServiceJournal* log = &journal;
            const int id = shown.id;
            desktop->Send(LocalNotifications::kAppName, shown.title, shown.text, [log, id](bool delivered) {
                log->Record(kJournalName, "HandedToDesktop", {{"id", id}, {"delivered", delivered}});
            });
        }
        if (settings.handledByGame && settings.onReceived) {
            // Copied before the call: a handler that calls Initialize replaces the settings, and
            // with them the function that would still be running.
            const auto handler = settings.onReceived;
            handler(shown);
        }
    }

    Engine& owner;
    ServiceJournal& journal;
    std::string file;
    int hookId = 0;
};

NotificationService& Service() { return NotificationService::Of(Engine::Current()); }

void Record(const char* call, JournalArgs args = {}) { ServiceJournal::Current().Record(kJournalName, call, std::move(args)); }

}  // namespace

void LocalNotifications::Initialize(NotificationSettings settings) {
    Record("Initialize",
           {{"handled_by_game", settings.handledByGame}, {"id_start", settings.idStart}, {"increment_id", settings.incrementId}});
    Service().settings = std::move(settings);
}

void LocalNotifications::Schedule(const NotificationRequest& request) {
    // A delay of -5 becomes 0, so the entry is due at once and shows at the next late stage
    // without a banner up. The journal below records the delay as asked, not as clamped.
    const int64_t delay = std::clamp<int64_t>(request.delaySeconds, 0, kMaxDelaySeconds);
    Record("Schedule", {{"id", request.id},
                        {"delay_seconds", request.delaySeconds},
                        {"title", request.title},
                        {"text", request.text},
                        {"user_data", request.userData},
                        {"profile", request.profile},
                        {"badge", request.badgeNumber},
                        {"buttons", static_cast<int>(request.buttons.size())}});
    NotificationService& service = Service();
    // The due moment is read from the same clock that ShowDue compares with, so a shift of that
    // clock shifts the showing too.
    const DateTime due = Engine::Current().clock().LocalNow().AddSeconds(static_cast<double>(delay));
    service.Put({request.id, request.title, request.text, due});
}

void LocalNotifications::Cancel(int id) {
    Record("Cancel", {{"id", id}});
    // Affects only entries still waiting; a banner already on screen runs out its time.
    Service().Remove(id);
}

void LocalNotifications::CancelAll() {
    Record("CancelAll");
    Service().RemoveAll();
}

std::vector<ScheduledNotification> LocalNotifications::Pending() { return Service().schedule; }

// The engine is checked first because Service() needs a current one and would make the service
// just to answer.
bool LocalNotifications::IsShowingBanner() { return Engine::HasCurrent() && Service().banner.IsValid(); }

void LocalNotifications::UseDesktopBus(const std::string& address) {
    NotificationService& service = Service();
    // Replaces the current notifier; an address gives even a headless engine one.
    service.desktop = address.empty() ? nullptr : std::make_unique<DesktopNotifier>(address);
}

void LocalNotifications::WaitForDesktop() {
    // Returns at once when there is no notifier.
    if (DesktopNotifier* desktop = Service().desktop.get()) desktop->Flush();
}

}  // namespace engine
