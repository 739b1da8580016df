// Kill trials of the save: the whole game runs headless in a child process and plays on its own (levels
// started and cleared, shots, boosters taken and bought, the result popups answered), and the child is
// killed with SIGKILL at a random moment. After each kill the store must pass SQLite's integrity check and
// must still hold every write it said it had committed.
//
//   killtrial [--trials N] [--folder DIR] [--seed S] [--resources DIR]
//
// What was committed is known from a journal the child keeps beside the data folder: a "W" line for each
// write the game makes (before the store sees it) and a "C" line for each write the store reports on disk
// (after its commit). For every key, the store must hold the value of its last committed write or of a
// write made after it (one that was committed in the instant before the kill, with no time left to say
// so). The data folder is kept from trial to trial, so the save grows as a player's does.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "scenes/Scenes.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

// ---- The journal ----

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::string Encode(const engine::PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return "i:" + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(*f));
        return text;
    }
    return "s:" + Escape(std::get<std::string>(value));
}

std::string Encode(const engine::PrefWrite& write) {
    switch (write.kind) {
        case engine::PrefWrite::Kind::Set: return Escape(write.key) + "\t" + Encode(write.value);
        case engine::PrefWrite::Kind::Delete: return Escape(write.key) + "\t-";
        case engine::PrefWrite::Kind::DeleteAll: return "*\t-";
    }
    return {};
}

// Lines go out with one write() each, so a kill never leaves half a line.
class Journal {
public:
    explicit Journal(const std::string& path) : fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
    void Line(char tag, const engine::PrefWrite& write) const {
        const std::string line = std::string(1, tag) + "\t" + Encode(write) + "\n";
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
    }

private:
    int fd;
};

// The game's store with each write noted before it goes in.
class JournaledStore final : public engine::PrefStore {
public:
    JournaledStore(std::unique_ptr<engine::PrefStore> store, const Journal& journal) : store(std::move(store)), journal(journal) {}
    int GetInt(std::string_view key, int fallback) const override { return store->GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return store->GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override { return store->GetString(key, fallback); }
    bool HasKey(std::string_view key) const override { return store->HasKey(key); }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override {
        return store->KeysStartingWith(prefix);
    }
    void SetInt(std::string_view key, int value) override {
        Note({engine::PrefWrite::Kind::Set, std::string(key), value});
        store->SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        Note({engine::PrefWrite::Kind::Set, std::string(key), value});
        store->SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Note({engine::PrefWrite::Kind::Set, std::string(key), std::string(value)});
        store->SetString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        Note({engine::PrefWrite::Kind::Delete, std::string(key), 0});
        store->DeleteKey(key);
    }
    void DeleteAll() override {
        Note({engine::PrefWrite::Kind::DeleteAll, {}, 0});
        store->DeleteAll();
    }
    engine::PrefStoreState State() const override { return store->State(); }
    void RetryPending() override { store->RetryPending(); }

private:
    void Note(const engine::PrefWrite& write) const { journal.Line('W', write); }
    std::unique_ptr<engine::PrefStore> store;
    const Journal& journal;
};

// ---- The child: the game, playing on its own ----

template <class T> T* Find() { return engine::FindObjectOfType<T>(true); }

bool Shown(engine::GameObject* object) { return object && object->activeInHierarchy(); }

void Tap(engine::GameObject* object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
    if (rect) engine::ScriptedInput::Click(engine::UiGeometry::ScreenBounds(*rect).Center());
}

engine::GameObject* Below(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name == name && Shown(root)) return root;
    for (const auto& child : root->children())
        if (engine::GameObject* found = Below(child.get(), name)) return found;
    return nullptr;
}

engine::Vector2 ScreenAtShooter(const BubbleShooter& shooter, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 at = shooter.transform()->position();
    const engine::Vector3 screen =
        engine::Camera::main()->WorldToScreenPoint({at.x + 6 * std::cos(radians), at.y + 6 * std::sin(radians), 0});
    return {screen.x, screen.y};
}

// One decision of the player, when the screen stands still; gives the frames to wait before the next one.
int Act(engine::Engine& run, std::mt19937& rng) {
    UIManager* ui = Find<UIManager>();
    PopupList* popups = Find<PopupList>();
    GameManager* game = Find<GameManager>();
    BubbleShooter* shooter = Find<BubbleShooter>();
    if (!ui || !popups || !game) return 10;
    const auto chance = [&rng](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };

    if (engine::Component* clear = popups->currentClearPopupSetter.Get(); clear && ui->currentWindow == GlobalDefine::window_clear) {
        const char* next = chance(70) ? "NextButton" : chance(50) ? "RetryButton" : "CloseButton";
        if (engine::GameObject* button = Below(clear->gameObject(), next)) Tap(button);
        return 30;
    }
    if (auto* popup = dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get());
        popup && ui->currentWindow == popup->currentWindow) {
        for (const char* name : {"CollectButton", "OkButton", "NextButton", "RetryButton", "ResumeButton", "CloseButtonWide",
                                 "CloseButton", "GiveUpButton"})
            if (engine::GameObject* button = Below(popup->gameObject(), name)) {
                Tap(button);
                return 30;
            }
        engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
        return 30;
    }
    if (ui->currentWindow == GlobalDefine::window_main && Shown(ui->mainPlayButton.Get())) {
        Tap(ui->mainPlayButton.Get());
        return 60;
    }
    if (ui->currentWindow == GlobalDefine::window_in_game && shooter && game->inGame && shooter->shootAble &&
        !shooter->isShooting) {
        if (chance(8)) {
            game->OnTouchLevelClear();  // the developer panel's clear: the whole clear path, rewards and all
            return 60;
        }
        const int booster = std::uniform_int_distribution<int>(0, 3)(rng);
        if (chance(10)) shooter->SpecialBubbleCountControl(booster, 1);  // a booster bought
        if (chance(15)) shooter->SpecialBubbleReady(booster);
        const float degrees = std::uniform_real_distribution<float>(20, 160)(rng);
        engine::ScriptedInput::PointerDown(ScreenAtShooter(*shooter, degrees + 10));
        run.Step();
        engine::ScriptedInput::PointerMove(ScreenAtShooter(*shooter, degrees));
        run.StepFrames(2);
        engine::ScriptedInput::PointerUp(ScreenAtShooter(*shooter, degrees));
        return 20;
    }
    return 5;
}

// Fewer levels than the game ships, so that a save reaches it within a few hundred trials.
constexpr int kAllCleared = 300;

[[noreturn]] void PlayChild(const std::string& data, const std::string& resources, const std::string& journalPath,
                            uint32_t seed) {
    engine::Log::SetEchoToStderr(false);
    engine::Application::SetPaths(engine::DefaultAppPaths(data, resources));
    engine::Log::SetFile(engine::Files::JoinPath(data, "plimberry.log"));
    const Journal journal(journalPath);
    {
        engine::EngineOptions options;
        options.headless = true;
        options.clock = std::make_unique<engine::ManualClock>();
        options.randomSeed = seed;
        engine::Engine run(std::move(options));
        engine::InputState& input = engine::InputState::Of(run);
        input.UsePlatformEvents(false);
        input.SetScreenSize({720, 1280});
        engine::CameraSystem::Of(run);
        run.SetService<engine::AudioBackend>(std::make_unique<engine::RecordingAudioBackend>());
        auto store = engine::MakeFilePrefStore(engine::Files::JoinPath(data, "prefs.sqlite"),
                                               [&journal](const std::vector<engine::PrefWrite>& committed) {
                                                   for (const engine::PrefWrite& write : committed) journal.Line('C', write);
                                               });
        engine::UsePrefStore(run, std::make_unique<JournaledStore>(std::move(store), journal));
        // A save with every level cleared plays on from an earlier level, as the developer panel's "set
        // clear" does, so that later trials still play levels instead of looking at the last screen.
        std::mt19937 rng(seed);
        if (engine::PlayerPrefs::GetInt("CLEAR_LEVEL", 0) >= kAllCleared)
            engine::PlayerPrefs::SetInt("CLEAR_LEVEL", std::uniform_int_distribution<int>(1, kAllCleared - 20)(rng));
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_TITLE));
        for (int wait = 120;; --wait) {
            run.Step();
            if (wait <= 0) wait = Act(run, rng);
        }
    }
}

// ---- The parent: kills and checks ----

struct KeyHistory {
    std::vector<std::string> writes;  // the encoded values the game wrote, in order ("-" for a deletion)
    int committed = -1;                // the index of the last write the store reported committed
};

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char c = text[++i];
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct JournalSummary {
    std::map<std::string, KeyHistory> keys;
    long committedWrites = 0;
    long lines = 0;
};

JournalSummary ReadJournal(const std::string& path) {
    JournalSummary summary;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // a line without its end was cut by the kill (never happens with one write() a line)
        ++summary.lines;
        const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string key = Unescape(std::string_view(line).substr(a + 1, b - a - 1));
        const std::string value = line.substr(b + 1);
        if (key == "*") {
            for (auto& [name, history] : summary.keys) history.writes.push_back("-");
            continue;
        }
        KeyHistory& history = summary.keys[key];
        if (line[0] == 'W') {
            history.writes.push_back(value);
        } else {
            history.committed = static_cast<int>(history.writes.size()) - 1;
            ++summary.committedWrites;
        }
    }
    return summary;
}

bool Holds(const engine::PrefStore& store, const std::string& key, const std::string& encoded) {
    if (encoded == "-") return !store.HasKey(key);
    if (!store.HasKey(key)) return false;
    const std::string kind = encoded.substr(0, 2), value = encoded.substr(2);
    if (kind == "s:") return store.GetString(key, "\x01") == Unescape(value);
    if (store.GetString(key, "\x01") != "\x01") return false;  // a text where a number was written
    if (kind == "i:") return store.GetInt(key, 0) == std::stoi(value) && store.GetFloat(key, 0) == std::stof(value);
    return store.GetFloat(key, 0) == std::stof(value);
}

// The keys whose committed write the store no longer holds.
std::vector<std::string> LostWrites(const JournalSummary& journal, const engine::PrefStore& store) {
    std::vector<std::string> lost;
    for (const auto& [key, history] : journal.keys) {
        if (history.committed < 0) continue;
        bool held = false;
        for (std::size_t i = static_cast<std::size_t>(history.committed); i < history.writes.size() && !held; ++i)
            held = Holds(store, key, history.writes[i]);
        if (!held) lost.push_back(key + " (committed " + history.writes[static_cast<std::size_t>(history.committed)] + ")");
    }
    return lost;
}

long FileSize(const std::string& path) { return static_cast<long>(engine::Files::Size(path).value_or(0)); }

int Usage() {
    std::fprintf(stderr, "usage: killtrial [--trials N] [--folder DIR] [--seed S] [--resources DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int trials = 100;
    uint32_t seed = 20270104;
    std::string folder, resources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--trials") trials = std::atoi(value.c_str());
        else if (arg == "--seed") seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (arg == "--folder") folder = value;
        else if (arg == "--resources") resources = value;
        else return Usage();
    }
    if (trials < 1) return Usage();
    if (folder.empty()) {
        std::string pattern = "/tmp/killtrial-XXXXXX";
        if (!::mkdtemp(pattern.data())) return 1;
        folder = pattern;
    }
    const std::string data = engine::Files::JoinPath(folder, "data");
    const std::string journal = engine::Files::JoinPath(folder, "journal");
    const std::string save = engine::Files::JoinPath(data, "prefs.sqlite");
    engine::Files::CreateDirectories(data);
    engine::Log::SetEchoToStderr(false);

    std::mt19937 rng(seed);
    long totalLost = 0, damaged = 0, killedMidRun = 0;
    JournalSummary last;
    for (int trial = 1; trial <= trials; ++trial) {
        const long before = FileSize(journal);
        const pid_t child = ::fork();
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a game left behind by a stopped trial would play for ever
            PlayChild(data, resources, journal, rng());
        }
        // Kill once the journal has grown by a random amount (0: during the start-up; 12,000 bytes are some
        // 300 writes, a few levels), a random instant later, so that kills land anywhere in and between writes.
        const long grow = std::uniform_int_distribution<long>(0, 12000)(rng);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (FileSize(journal) < before + grow && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++killedMidRun;

        const std::string integrity = engine::SqlitePrefStore::IntegrityCheck(save);
        if (integrity != "ok" && engine::Files::Exists(save)) {
            ++damaged;
            std::printf("trial %d: integrity check: %s\n", trial, integrity.c_str());
        }
        last = ReadJournal(journal);
        auto store = engine::MakeFilePrefStore(save);
        const std::vector<std::string> lost = LostWrites(last, *store);
        totalLost += static_cast<long>(lost.size());
        for (const std::string& key : lost) std::printf("trial %d: committed write lost: %s\n", trial, key.c_str());
        if (trial % 50 == 0 || trial == trials)
            std::printf("%d trials: %ld committed writes in the journal, %zu keys, %ld lost, %ld damaged stores\n", trial,
                        last.committedWrites, last.keys.size(), totalLost, damaged);
        std::fflush(stdout);
    }
    std::printf("killtrial: %d kills (%ld while the game ran), %ld committed writes, %ld lost, %ld failed integrity checks; "
                "folder %s\n",
                trials, killedMidRun, last.committedWrites, totalLost, damaged, folder.c_str());
    return totalLost == 0 && damaged == 0 ? 0 : 1;
}
