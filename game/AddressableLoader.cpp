/*
 * Turns a label or a template name into a list of names and creates one object per entry from a
 * paced routine. Both load calls go through StartBatch, which resets the counters and starts the
 * routine; Arrive then keeps, counts and places each object before handing it to the callback. The
 * counters describe the latest batch, while the kept objects pile up over batches until Release.
 */
#include "game/AddressableLoader.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/Debug.h"

AddressableLoader& AddressableLoader::Instance() {
    engine::Engine& engine = engine::Engine::Current();
    // The loader is stored with the running engine, not in a static variable, so another engine
    // gets its own.
    if (AddressableLoader* loader = engine.GetService<AddressableLoader>()) return *loader;
    engine.SetService(std::make_unique<AddressableLoader>());
    return *engine.GetService<AddressableLoader>();
}

void AddressableLoader::LoadAssetLabel(const std::string& assetLabel, engine::GameObject* parent,
                                       std::optional<engine::Vector3> localPosition,
                                       std::optional<engine::Vector3> localScale, FinishCallback finishCallback) {
    std::vector<std::string> location = engine::Templates::WithLabel(assetLabel);
    // Without a template the batch could never finish and whoever waits on it would wait for ever.
    if (location.empty()) Debug::LogError("No template carries the label {0}", assetLabel);
    StartBatch(std::move(location), {parent, parent != nullptr, localPosition, localScale, std::move(finishCallback)});
}

void AddressableLoader::LoadAsset(const std::string& asset, int count, engine::GameObject* parent,
                                  std::optional<engine::Vector3> localPosition, std::optional<engine::Vector3> localScale,
                                  FinishCallback finishCallback) {
    // A count of 0 or less becomes an empty list; cast directly, -1 would turn into a huge size.
    std::vector<std::string> location(static_cast<std::size_t>(count > 0 ? count : 0), asset);
    StartBatch(std::move(location), {parent, parent != nullptr, localPosition, localScale, std::move(finishCallback)});
}

void AddressableLoader::StartBatch(std::vector<std::string> location, Placement placement) {
    _isDone = false;
    _loadedObject = nullptr;
    _completeCount = 0;
    _isQuit = false;
    _isLoading = !location.empty();
    _progress = 0;
    _location = location;
    _assetCount = static_cast<int>(location.size());
    _assetCountInverse = _assetCount > 0 ? 1.0f / static_cast<float>(_assetCount) : 0.0f;
    currentHandleCount = 0;
    // An empty batch starts no routine and leaves isLoading and isDone both false.
    if (location.empty()) return;
    engine::Engine::Current().routines().Start(InstantiateAsync(std::move(location), std::move(placement), true));
}

// The list and the placement are taken by value because the routine goes on after the call that
// started it has returned.
engine::Routine AddressableLoader::InstantiateAsync(std::vector<std::string> location, Placement placement,
                                                    bool internalAwait) {
    const int startedAfterRelease = releaseCount;
    // Two tests are needed. If a release raises releaseCount from 0 to 1 and a new batch then
    // clears _isQuit, the old loop still sees 1 against its own 0 and stops.
    auto stopped = [this, startedAfterRelease] { return _isQuit || releaseCount != startedAfterRelease; };
    for (std::size_t i = 0; i < location.size() && !stopped(); ++i) {
        if (internalAwait) co_await engine::WaitRealSeconds{_delay * 0.001};
        // A release may have come during the pause, so the test is repeated before anything is
        // created.
        if (stopped()) break;
        ++currentHandleCount;
        engine::GameObject* parent = placement.parent.Get();
        // hasParent tells a parent that has since been destroyed from one that was never given;
        // without a given parent the object is created with null.
        if (placement.hasParent && !parent) {
            // The parent went (its scene closed): nothing can be placed any more.
            Debug::LogWarning("The parent of {0} is gone", location[i]);
            break;
        }
        engine::GameObject* object = engine::Templates::Instantiate(location[i], parent);
        if (!object) {
            Debug::LogError("No template {0}", location[i]);
            break;
        }
        Arrive(object, placement);
    }
}

void AddressableLoader::Arrive(engine::GameObject* object, const Placement& placement) {
    // An object that arrives after a release is destroyed at once, neither counted nor reported.
    if (_isQuit) {
        engine::GameObject::Destroy(object);
        return;
    }
    _gameObjects.emplace_back(object);
    _loadedObject = object;
    ++_completeCount;
    _isDone = _completeCount == _assetCount;
    _isLoading = !_isDone;
    // The last arrival sets exactly 1, since adding up rounded shares might miss it: three objects
    // give about 0.33, 0.67, then 1.
    _progress = _isDone ? 1.0f : _progress + _assetCountInverse;
    engine::Transform* t = object->transform();
    t->localPosition = placement.localPosition.value_or(localPositionDefault);
    t->localScale = placement.localScale.value_or(localScaleDefault);
    // The callback comes last, so it finds the object placed and, for the final one, isDone
    // already true.
    if (placement.finishCallback) placement.finishCallback(object);
}

void AddressableLoader::SetAwaitMode(AwaitMode mode) { _delay = mode == AwaitMode::Slow ? _delaySlow : _delayFast; }

void AddressableLoader::Release() {
    _isQuit = true;
    ++releaseCount;
    for (auto it = _gameObjects.rbegin(); it != _gameObjects.rend(); ++it)
        if (engine::GameObject* object = it->Get()) engine::GameObject::Destroy(object);
    _gameObjects.clear();
    _loadedObject = nullptr;
}

float AddressableLoader::GetProgress() const {
    // Before the first pause has ended nothing is requested and the result is 0; with one of four
    // requested it is 0.25.
    if (_assetCount == 0 || currentHandleCount == 0) return 0;
    // Our creations complete as they are requested, so each pending request counts whole.
    return static_cast<float>(currentHandleCount) * _assetCountInverse;
}
