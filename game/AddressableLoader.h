#pragma once
// The one paced loader of the game: it creates the stored templates of a label one at a time with a fixed
// pause of real time before each (50 ms while the title shows, 100 ms afterwards), so that building the
// board never stalls a frame, and reports progress and the number of arrivals. One shared instance lives
// as long as the running engine (the application); a batch's objects belong to it until Release.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class AddressableLoader final {
public:
    enum class AwaitMode { Fast = 0, Slow = 1 };
    using FinishCallback = std::function<void(engine::GameObject*)>;

    static constexpr int _delayFast = 50;   // ms
    static constexpr int _delaySlow = 100;  // ms

    // The shared loader of the running engine (made on first use).
    static AddressableLoader& Instance();

    // Creates one object per template carrying `assetLabel`, each after the current pause; returns at once.
    // Every arrival is placed under `parent` (when given) at the local position and scale given, else
    // (0, 0, 0) and (1, 1, 1), and then handed to `finishCallback`.
    void LoadAssetLabel(const std::string& assetLabel, engine::GameObject* parent,
                        std::optional<engine::Vector3> localPosition, std::optional<engine::Vector3> localScale,
                        FinishCallback finishCallback);
    // The same for `count` objects of one template.
    void LoadAsset(const std::string& asset, int count, engine::GameObject* parent,
                   std::optional<engine::Vector3> localPosition, std::optional<engine::Vector3> localScale,
                   FinishCallback finishCallback);

    // Slow: 100 ms between creations, anything else 50 ms; a running loop takes it at its next pause.
    void SetAwaitMode(AwaitMode mode);
    // Stops the loops before their next request, refuses late arrivals and destroys every kept object,
    // the last made first.
    void Release();

    // Share of the pending requests that completed, times 1 / count (0 without a batch).
    float GetProgress() const;
    float Progress() const { return GetProgress(); }
    float ProgressFast() const { return _progress; }
    bool isLoading() const { return _isLoading; }
    bool isDone() const { return _isDone; }
    int completeCount() const { return _completeCount; }
    int delay() const { return _delay; }
    // Objects made and kept, in arrival order (gone ones included as empty handles).
    const std::vector<engine::Ref<engine::GameObject>>& gameObjects() const { return _gameObjects; }

private:
    struct Placement {
        engine::Ref<engine::GameObject> parent;
        bool hasParent = false;
        std::optional<engine::Vector3> localPosition;
        std::optional<engine::Vector3> localScale;
        FinishCallback finishCallback;
    };
    void StartBatch(std::vector<std::string> location, Placement placement);
    // The creation loop over a resolved list; without `internalAwait` no pause is taken between entries.
    engine::Routine InstantiateAsync(std::vector<std::string> location, Placement placement, bool internalAwait);
    void Arrive(engine::GameObject* object, const Placement& placement);

    int _delay = _delayFast;
    bool _isQuit = false;
    bool _isLoading = false;
    bool _isDone = false;
    float _progress = 0;
    int _completeCount = 0;
    int _assetCount = 0;
    float _assetCountInverse = 0;
    std::vector<std::string> _location;
    std::vector<engine::Ref<engine::GameObject>> _gameObjects;
    engine::Ref<engine::GameObject> _loadedObject;
    int currentHandleCount = 0;  // creations requested in this batch (each completes as it is made)
    // Counts the releases: a loop started before the latest one stays stopped even when a later batch
    // clears `_isQuit`, so it never calls back into the scene that released it.
    int releaseCount = 0;

    static constexpr engine::Vector3 localPositionDefault{0, 0, 0};
    static constexpr engine::Vector3 localScaleDefault{1, 1, 1};
};
