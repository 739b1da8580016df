#pragma once
// A game scene with the language manager on the fresh engine of EngineTest, reading the shipped string
// table (or a table the test writes), on a device whose locale the test sets. The locale, the device
// override and the texts' default face are put back after every test.
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestEngine.h"
#include "ui/LanguageManager.h"
#include "ui/LocalizingText.h"

class LanguageTest : public EngineTest {
protected:
    LanguageTest() {
        engine::Ui::Install();
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kLocaleVariables[i]);
            savedLocale[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        SetDeviceLocale("en_US.UTF-8");
        UseResources(PLIMBERRY_SOURCE_DIR "/Resources");
        manager = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        for (int i = 0; i < 3; ++i) {
            if (savedLocale[i]) setenv(kLocaleVariables[i], savedLocale[i]->c_str(), 1);
            else unsetenv(kLocaleVariables[i]);
        }
        engine::Device::SetLanguageOverride("");
        engine::Text::SetDefaultLanguage("en");
    }

    // The desktop's locale as LANG gives it (LC_ALL and LC_MESSAGES unset).
    static void SetDeviceLocale(const std::string& lang) {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", lang.c_str(), 1);
    }
    static void UseResources(const std::string& folder) {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/language-test-data", folder, folder});
    }
    // A string table of the test's own in a folder of its own.
    static void UseTable(const std::string& csv) {
        const std::string folder = PLIMBERRY_TEST_BINARY_DIR "/language-test-resources";
        engine::Files::CreateDirectories(folder);
        engine::Files::WriteAllText(folder + "/StringData.csv", csv);
        UseResources(folder);
    }
    // A text element on screen (or hidden), bound to text `index`.
    static LocalizingText* MakeBound(const std::string& name, int index, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create(name, nullptr, true);
        object->SetActive(false);
        object->AddComponent<engine::Text>();
        LocalizingText* bound = object->AddComponent<LocalizingText>();
        bound->localizingIndex = index;
        object->SetActive(active);
        return bound;
    }
    static engine::Text* TextOf(LocalizingText* bound) { return bound->gameObject()->GetComponent<engine::Text>(); }
    static void FirstStart() { engine::PlayerPrefs::DeleteAll(); }

    LanguageManager* manager = nullptr;

private:
    static constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> savedLocale[3];
};
