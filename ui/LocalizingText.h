#pragma once
// Binds the text element on its object to one text of the string table: whenever the element is shown, it
// waits for the language to be ready and, when the language changed since it was last set, takes the text
// and font of the current language. Texts on screen at a switch are refreshed by the switch itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class LanguageManager;

class LocalizingText final : public engine::Component {
public:
    engine::Ref<engine::Text> myText;
    std::string originalFont;  // the element's font (the language of its face) when it was created
    int currentLanguage = -9;  // the language the text was last set in; never a real one at first
    int localizingIndex = -1;  // the text index shown; -1 leaves the element alone

    void Awake() override;
    void OnEnable() override;

    // Sets the text once the language is ready (again, when called again).
    void SetLocalizing();

private:
    engine::Routine WaitForReady();

    engine::Ref<LanguageManager> manager;
};
