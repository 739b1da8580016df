#pragma once
// Labels that name languages in their own words and script ("English", "한국어", "ไทย"), as the string
// table's first row writes them: the language list's names, and the settings' row that names the language
// chosen. They are written each time they come into view, from the table the language manager has loaded.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace scenes {

class LanguageNames final : public engine::Component {
public:
    static constexpr int kCurrent = -1;  // a label that names whichever language is chosen

    // Each label with its language index, or kCurrent.
    std::vector<std::pair<engine::Ref<engine::Text>, int>> labels;

    void OnEnable() override { Refresh(); }
    void Refresh();

    // The language's own name; its column name when the table has none.
    static std::string NativeName(int language);
};

}  // namespace scenes
