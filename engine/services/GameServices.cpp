/*
 * Keeps one platform state per engine and answers the game's calls from it. The state is made on
 * first use by State(), which reads back the stored unlocks. Calls that change something or open a
 * screen write to the journal first, then touch the state. Outcomes of a sign-in or a progress
 * report go through MainLoop::Post, so a caller never gets its answer inside its own call. Both
 * screens prepare rows of two texts and share ShowList, which lets one list stand at a time.
 */
#include "engine/services/GameServices.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/services/MainLoop.h"
#include "engine/services/ServiceJournal.h"
#include "engine/services/ServiceScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr const char* kJournalName = "GameServices";
constexpr uint64_t kMaxFileBytes = 1 << 20;
constexpr float kRowHeight = 56;
constexpr float kListWidth = 640;
constexpr float kListHeight = 940;

// Gives null for an object whose transform is not a RectTransform; the callers use the result
// unchecked, so hand it only objects that have one.
RectTransform* RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

// Per engine: the platform's state, with the unlocks read from and written to the data folder.
struct PlatformState {
    GameServicesConfig config;
    bool active = false;
    bool signedIn = false;
    bool refuseSignIn = false;
    std::vector<std::string> unlocked;
    // Nothing resets this when the screen closes: it stops being valid once the object is
    // destroyed, and that is how a closed list is noticed.
    Ref<GameObject> list;
    // Stays empty when there is no data folder; unlocks are then neither read nor stored and last
    // only as long as this state.
    std::string file;

    PlatformState() {
        const std::string& folder = Application::persistentDataPath();
        if (folder.empty()) return;
        file = Files::JoinPath(folder, GameServices::kFileName);
        const std::optional<std::string> text = Files::ReadAllText(file, kMaxFileBytes);
        if (!text) return;
        std::istringstream lines(*text);
        std::string line;
        // One line per unlocked achievement: "unlocked <identifier>".
        while (std::getline(lines, line)) {
            constexpr std::string_view kTag = "unlocked ";
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "unlocked a1" passes and leaves "a1", other lines are skipped.
            if (line.rfind(kTag, 0) != 0) continue;
            std::string id = line.substr(kTag.size());
            // An empty or repeated identifier is dropped, so the list holds each one once, at its
            // first position.
            if (!id.empty() && std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) unlocked.push_back(std::move(id));
        }
    }
    // Rewrites the whole file from the list. A failed write is only logged; the unlock still
    // counts in memory.
    void Store() const {
        if (file.empty()) return;
        std::string text;
        for (const std::string& id : unlocked) text += "unlocked " + id + "\n";
        if (!Files::WriteAllText(file, text)) Log::Warning("[GameServices] the unlocked achievements could not be kept");
    }
};

// Needs a current engine. The engine takes ownership of the new state, so it is fetched again to
// return a reference to the stored one.
PlatformState& State() {
    Engine& engine = Engine::Current();
    if (auto* state = engine.GetService<PlatformState>()) return *state;
    engine.SetService(std::make_unique<PlatformState>());
    return *engine.GetService<PlatformState>();
}

void Record(const char* call, JournalArgs args = {}) { ServiceJournal::Current().Record(kJournalName, call, std::move(args)); }

// A plain list over the game: a title, the rows in a scrolled view, and a way out.
void ShowList(const std::string& title, const std::vector<std::pair<std::string, std::string>>& rows) {
    PlatformState& state = State();
    // While a list stands, a further request is ignored, even one for the other screen.
    if (state.list.IsValid()) return;
    // The close function must be handed over before the screen exists, so it holds a shared slot
    // that is filled once the root is known. Closing after the screen is gone finds null and does
    // nothing.
    auto closed = std::make_shared<Ref<GameObject>>();
    auto close = [closed] {
        if (GameObject* screen = closed->Get()) GameObject::Destroy(screen);
    };
    GameObject* root = ServiceScreens::OpenCovering("GameServicesList", close);
    if (!root) return;
    *closed = root;
    state.list = root;
    GameObject* cover = root->Find("Cover");
    ServiceScreens::Label("Title", cover, {0, 560}, {640, 70}, 44, Color::White())->text = title;
    ServiceScreens::Label("Player", cover, {0, 505}, {640, 40}, 24, Color(1, 1, 1, 0.6f))->text =
        state.signedIn ? GameServices::kPlayerName : "Not signed in";

    GameObject* view = GameObject::Create("List", cover, true);
    RectOf(view)->Place({0.5f, 0.5f}, {kListWidth, kListHeight}, {0, -20});
    view->AddComponent<Image>()->color = Color(1, 1, 1, 0.06f);
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = GameObject::Create("Content", view, true);
    RectTransform* contentRect = RectOf(content);
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    // The content is as tall as its rows: 20 rows make 1120, more than the view's 940, so they
    // scroll; 16 rows make 896 and fit.
    contentRect->sizeDelta = {0, kRowHeight * static_cast<float>(rows.size())};
    scroll->content = contentRect;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = GameObject::Create("Row_" + std::to_string(i), content, true);
        RectTransform* rect = RectOf(row);
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->sizeDelta = {0, kRowHeight};
        // Rows hang from the top edge of the content, each one row height lower: row 3 sits at
        // -168.
        rect->anchoredPosition = {0, -kRowHeight * static_cast<float>(i)};
        Text* name = ServiceScreens::Label("Name", row, {-90, 0}, {440, kRowHeight}, 20, Color::White());
        name->alignment = TextAlign::MiddleLeft;
        name->text = rows[i].first;
        Text* status = ServiceScreens::Label("State", row, {230, 0}, {160, kRowHeight}, 20, Color(1.0f, 0.85f, 0.35f, 1));
        status->alignment = TextAlign::MiddleRight;
        status->text = rows[i].second;
    }
    ServiceScreens::TextButton("CloseButton", cover, "Close", {0, -560}, {220, 72}, close);
}

}  // namespace

void GameServices::Configure(const GameServicesConfig& config) {
    Record("Configure", {{"saved_games", config.savedGames},
                         {"achievements", static_cast<int>(config.achievementIds.size())},
                         {"leaderboards", static_cast<int>(config.leaderboardIds.size())}});
    // Replaces the earlier configuration as a whole. A list already on screen keeps the rows it
    // was built with.
    State().config = config;
}

void GameServices::SetDebugLog(bool on) { Record("SetDebugLog", {{"on", on}}); }

void GameServices::Activate() {
    Record("Activate");
    State().active = true;
}

bool GameServices::IsActive() { return State().active; }

bool GameServices::IsAuthenticated() { return State().signedIn; }

void GameServices::Authenticate(std::function<void(bool success)> done) {
    Record("Authenticate");
    // Nothing changes until the posted step runs, so IsAuthenticated keeps its old answer until
    // then. The refusal flag is also read there, and a refused attempt leaves a player who was
    // signed in signed out.
    MainLoop::Post([done = std::move(done)] {
        PlatformState& state = State();
        state.signedIn = !state.refuseSignIn;
        Record("OnAuthenticated", {{"success", state.signedIn}});
        Log::Info(state.signedIn ? "[GameServices] signed in as " + std::string(kPlayerName) : "[GameServices] the sign-in did not succeed");
        if (done) done(state.signedIn);
    });
}

void GameServices::SignOut() {
    Record("SignOut");
    State().signedIn = false;
}

void GameServices::ReportProgress(std::string_view achievementId, double progress, std::function<void(bool success)> done) {
    Record("ReportProgress", {{"id", achievementId}, {"progress", static_cast<int64_t>(progress)}});
    PlatformState& state = State();
    // The outcome is settled now and carried into the posted step, so signing out before the
    // callback runs does not alter it.
    const bool success = state.signedIn && !achievementId.empty();
    // Lesser progress succeeds without being kept: 99.9 is journaled as 99, answers true and
    // unlocks nothing.
    if (success && progress >= 100) {
        const std::string id(achievementId);
        // A repeated unlock leaves both the list and the file untouched.
        if (std::find(state.unlocked.begin(), state.unlocked.end(), id) == state.unlocked.end()) {
            state.unlocked.push_back(id);
            state.Store();
        }
    }
    MainLoop::Post([done = std::move(done), success] {
        if (done) done(success);
    });
}

void GameServices::ShowAchievementsUI() {
    Record("ShowAchievementsUI");
    PlatformState& state = State();
    std::vector<std::pair<std::string, std::string>> rows;
    // A copy, because unlisted unlocks are appended and must not enter the configuration.
    std::vector<std::string> ids = state.config.achievementIds;
    // An unlock of an identifier the game did not list still shows, after the listed ones.
    for (const std::string& id : state.unlocked)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    // With a and b configured and b and c unlocked, the rows are a "Locked", b "Unlocked", c
    // "Unlocked".
    for (const std::string& id : ids) {
        const bool done = std::find(state.unlocked.begin(), state.unlocked.end(), id) != state.unlocked.end();
        rows.emplace_back(id, done ? "Unlocked" : "Locked");
    }
    ShowList("Achievements", rows);
}

void GameServices::ShowLeaderboardUI() {
    Record("ShowLeaderboardUI");
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& id : State().config.leaderboardIds) rows.emplace_back(id, "No scores yet");
    ShowList("Leaderboards", rows);
}

std::vector<std::string> GameServices::UnlockedAchievements() { return State().unlocked; }

// The engine is checked first because State() needs a current one.
bool GameServices::IsShowingList() { return Engine::HasCurrent() && State().list.IsValid(); }

// Takes effect when a posted sign-in runs, so it also decides one requested earlier but not yet
// answered.
void GameServices::SetSignInRefused(bool refused) { State().refuseSignIn = refused; }

}  // namespace engine
