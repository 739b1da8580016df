/*
 * Forwards static calls to the template registry of the current engine and keeps no templates of
 * its own.
 */
#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {

namespace {
// Looked up on each call, not cached, so that calls follow a change of the current engine.
TemplateRegistry& Registry() { return Engine::Current().templates(); }
}  // namespace

void Templates::Register(const std::string& path, Factory factory, std::vector<std::string> labels) {
    Registry().Register(path, std::move(factory), std::move(labels));
}

bool Templates::Has(const std::string& path) { return Registry().Has(path); }

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
    return Registry().Instantiate(path, parent);
}

std::vector<std::string> Templates::WithLabel(const std::string& label) { return Registry().WithLabel(label); }

int Templates::CountInFolder(const std::string& folder) { return Registry().CountInFolder(folder); }

}  // namespace engine
