// A text element bound to a row of the string table.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/ui/LanguageTestFixture.h"

namespace {

// The tests show a LocalizingText before, during and after the manager has a language ready, and
// check what reaches the text element next to it. The binding acts when its object becomes active,
// and if the manager is not ready it waits and fills the text in a later frame.
class LocalizingTextTest : public LanguageTest {};

TEST_F(LocalizingTextTest, ATextShownBeforeTheLanguageIsReadyWaitsForIt) {
    FirstStart();
    LocalizingText* bound = MakeBound("Title", 11);
    Step(3);
    EXPECT_EQ(TextOf(bound)->text, "");
    // The binding still holds -9, which is no language number: it has taken none yet.
    EXPECT_EQ(bound->currentLanguage, -9);
    manager->Initialize();
    Step();
    EXPECT_EQ(TextOf(bound)->text, "Language");
    EXPECT_EQ(bound->currentLanguage, 1);
}

TEST_F(LocalizingTextTest, ATextShownDuringASwitchTakesTheNewLanguageWhenItEnds) {
    FirstStart();
    manager->Initialize();
    // The flag is lowered by hand to hold the switch half done, which a call to LanguageSet would
    // not allow.
    manager->languageReady = false;  // a switch under way
    LocalizingText* bound = MakeBound("Label", 0);
    Step(2);
    EXPECT_EQ(TextOf(bound)->text, "");
    manager->currentLanguage = 0;
    // One row is enough, as the label is bound to row 0. The flag goes up last, once the number
    // and the texts agree.
    manager->gameString = {"일일 보너스"};
    manager->languageReady = true;
    Step();
    EXPECT_EQ(TextOf(bound)->text, "일일 보너스");
}

TEST_F(LocalizingTextTest, AnUnboundTextIsLeftAlone) {
    FirstStart();
    manager->Initialize();
    // Made hidden so that the text can be set before the binding first acts; index -1 then has to
    // leave "12:00" alone without a warning.
    LocalizingText* bound = MakeBound("Label", -1, false);
    TextOf(bound)->text = "12:00";
    bound->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(TextOf(bound)->text, "12:00");
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "Reference NULL!"));
}

TEST_F(LocalizingTextTest, AMissingTextOrManagerIsReported) {
    // No text element on the object.
    engine::GameObject* bare = engine::GameObject::Create("Bare", nullptr, true);
    // Built by hand because MakeBound would add the text element. Hidden first, so that the index
    // is set before the binding acts.
    bare->SetActive(false);
    bare->AddComponent<LocalizingText>()->localizingIndex = 3;
    bare->SetActive(true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Reference NULL! : Bare"));

    // No language manager in the scene (none is made for it).
    engine::GameObject::Destroy(manager->gameObject());
    // A frame passes so that the manager is really gone before the next text is shown.
    Step();
    MakeBound("Orphan", 3);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Reference NULL! : Orphan"));
    EXPECT_TRUE(engine::FindObjectsOfType<LanguageManager>(true).empty());
}

}  // namespace
