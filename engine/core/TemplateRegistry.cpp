/*
 * Stores object factories under string paths and runs them on request. Register fills a vector and
 * an index from path to position; Instantiate goes through the index, while the label and folder
 * queries scan the vector from front to back.
 */
#include "engine/core/TemplateRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void TemplateRegistry::Register(const std::string& path, Templates::Factory factory, std::vector<std::string> labels) {
    if (auto it = byPath.find(path); it != byPath.end()) {
        // A template registered again replaces the old one in its place, so label order stays stable.
        entries[it->second].factory = std::move(factory);
        entries[it->second].labels = std::move(labels);
        return;
    }
    // The position is the size before the push, so this comes before push_back; it stays valid
    // because entries are never erased.
    byPath.emplace(path, entries.size());
    entries.push_back({path, std::move(factory), std::move(labels)});
}

GameObject* TemplateRegistry::Instantiate(const std::string& path, GameObject* parent) const {
    auto it = byPath.find(path);
    // An empty std::function counts as missing too, since calling it would throw.
    if (it == byPath.end() || !entries[it->second].factory) {
        Log::Error("No template at \"" + path + "\"");
        return nullptr;
    }
    // A copy: the factory may register templates itself, which can move the entries.
    Templates::Factory factory = entries[it->second].factory;
    return factory(parent);
}

std::vector<std::string> TemplateRegistry::WithLabel(const std::string& label) const {
    std::vector<std::string> out;
    for (const auto& e : entries)
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(e.path);
    return out;
}

int TemplateRegistry::CountInFolder(const std::string& folder) const {
    std::string prefix = folder;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The slash keeps "Prefabs/Back" from matching "Prefabs/Background/X"; with trailing slashes
    // cut first, "A" and "A/" count alike.
    prefix += '/';
    int n = 0;
    // Another slash after the prefix means a subfolder: for "A", "A/X" counts and "A/B/X" does
    // not.
    for (const auto& e : entries)
        if (e.path.size() > prefix.size() && e.path.compare(0, prefix.size(), prefix) == 0 &&
            e.path.find('/', prefix.size()) == std::string::npos)
            ++n;
    return n;
}

}  // namespace engine
