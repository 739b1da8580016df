#pragma once
// Named factories that stand in for prefabs: a template builds an object tree on demand, instantiated by
// its path ("Prefabs/Popup/Main/Middle.Pause") or by label (the grid blocks). Building is immediate, so
// Awake of the new components runs before Instantiate returns.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Templates {
public:
    // The factory builds the object under `parent` (nullptr: the active scene's root) and returns its root.
    using Factory = std::function<GameObject*(GameObject* parent)>;
    static void Register(const std::string& path, Factory factory, std::vector<std::string> labels = {});
    static bool Has(const std::string& path);
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);  // nullptr if unknown
    // Paths that carry the label, in registration order.
    static std::vector<std::string> WithLabel(const std::string& label);
    // Number of templates directly in a folder ("Prefabs/Background" holds "Prefabs/Background/X").
    static int CountInFolder(const std::string& folder);
};

}  // namespace engine
