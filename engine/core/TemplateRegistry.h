/*
 * Pairs a vector that keeps registration order with a hash map from path to vector position, so a
 * path is found without a scan and label queries still come out in order.
 */
#pragma once
// The templates of one Engine, by path, in registration order.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Templates.h"

namespace engine {

class TemplateRegistry {
public:
    void Register(const std::string& path, Templates::Factory factory, std::vector<std::string> labels);
    bool Has(const std::string& path) const { return byPath.count(path) != 0; }
    GameObject* Instantiate(const std::string& path, GameObject* parent) const;
    std::vector<std::string> WithLabel(const std::string& label) const;
    int CountInFolder(const std::string& folder) const;

private:
    struct Entry {
        std::string path;
        Templates::Factory factory;
        std::vector<std::string> labels;
    };
    std::vector<Entry> entries;
    // Positions rather than pointers, since growth of the vector moves the entries.
    std::unordered_map<std::string, std::size_t> byPath;
};

}  // namespace engine
