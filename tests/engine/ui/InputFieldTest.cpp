/*
 * Checks the text field's rules for what may be typed and how an edit begins and ends. The first
 * test calls the pure Append function with a table; the others drive one field on a canvas with
 * scripted taps, text and keys, running frames after each input so that the field sees it. A tap
 * gives the field the keyboard, typing changes its text, and Return, Escape or a tap elsewhere
 * ends the edit and reports the text to the listener.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PointerFixture.h"

using namespace engine;

namespace {

TEST(InputFieldAppend, KeepsTheLimitAndTheKindOfField) {
    using Type = InputField::ContentType;
    struct Case {
        const char* current;
        const char* typed;
        Type type;
        // The most characters the whole text may have, counting what is already there; 0 means no
        // limit. "ab" + "cdef" with limit 3 has room for one more and gives "abc".
        int limit;
        const char* expected;
    };
    const Case cases[] = {
        {"", "hello", Type::Standard, 0, "hello"},
        {"", "hello", Type::Standard, 3, "hel"},
        {"ab", "cdef", Type::Standard, 3, "abc"},
        {"", "héllo", Type::Standard, 2, "hé"},  // characters, not bytes
        {"", "a\tb\nc", Type::Standard, 0, "abc"},
        {"", "-1a2-3.5", Type::IntegerNumber, 0, "-1235"},
        {"7", "-8", Type::IntegerNumber, 0, "78"},  // a minus sign only first
        {"", "12345", Type::IntegerNumber, 3, "123"},
        {"", "١٢", Type::IntegerNumber, 0, ""},  // only the digits 0 to 9 make a number here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.typed);
        EXPECT_EQ(InputField::Append(c.current, c.typed, c.type, c.limit), c.expected);
    }
}

// Sets up an integer field of at most three characters, 300 x 80 pixels in the middle of the
// screen, so At({}) always hits it.
class InputFieldTest : public PointerTest {
protected:
    InputFieldTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* box = MakeImage("field", canvas->gameObject(), {}, {300, 80});
        shown = MakeBox("text", box->gameObject(), {}, {280, 60})->AddComponent<Text>();
        // The label lies over the box, so it must not take hits: the tap belongs to the box that
        // holds the field.
        shown->raycastTarget = false;
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = shown;
        field->contentType = InputField::ContentType::IntegerNumber;
        field->characterLimit = 3;
        field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
    }
    void Type(const std::string& text) {
        ScriptedInput::Text(text);
        Step();
    }
    void Key(KeyCode key) {
        ScriptedInput::KeyPress(key);
        Step(2);
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    // The text of each onEndEdit call, in order. Comparing the whole list also proves that an edit
    // ended once and not twice.
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypedDigitsFillTheFieldUpToItsLimitAndReturnEndsTheEdit) {
    Type("5");
    EXPECT_EQ(field->text(), "");  // not focused: typing goes nowhere
    Tap(At({}));
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(field->currentSelectionState(), Selectable::SelectionState::Selected);  // it shows it has the keys
    Type("12x45");
    // The x is dropped without using up a place, so 1, 2 and 4 fill the limit of three and the 5
    // is refused.
    EXPECT_EQ(field->text(), "124");
    EXPECT_EQ(shown->text, "124");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "12");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
}

TEST_F(InputFieldTest, EscapePutsBackTheTextItStartedWith) {
    field->SetText("7");
    Tap(At({}));
    Type("89");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "7");
    // A cancelled edit is reported as well, with the restored text, so a listener cannot tell it
    // from a confirmed one by the argument.
    EXPECT_EQ(ends, (std::vector<std::string>{"7"}));
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
    Tap(At({}));
    Type("3");
    // 400 units above the centre is still on the canvas but far outside the field, which reaches
    // only 40 from it.
    Tap(At({0, 400}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(EventSystem::Of(engine()).currentSelectedGameObject(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"3"}));
}

// A form's field, as desktop forms have them: taking the keyboard selects the text whole.
TEST_F(InputFieldTest, ASelectedTextIsReplacedByTypingOrEmptiedByBackspace) {
    field->onFocusSelectAll = true;
    Image* highlight = MakeImage("selection", field->gameObject(), {}, {10, 40});
    field->selectionHighlight = highlight;
    field->SetText("50");
    Tap(At({}));
    ASSERT_TRUE(field->isAllSelected());
    EXPECT_TRUE(highlight->enabled());
    // Typing replaces the selected 50 and drops the selection, which is why the next digit is
    // appended.
    Type("7");
    EXPECT_EQ(field->text(), "7");
    EXPECT_FALSE(highlight->enabled());
    Type("5");
    EXPECT_EQ(field->text(), "75");  // the rest is appended

    // Ctrl+A selects it again; Backspace then empties it, and typing fills it anew.
    ScriptedInput::KeyDown(KeyCode::LeftControl);
    // A frame with Control held comes before the A, and it is released before more typing. The A
    // itself must not reach the text.
    Step();
    Key(KeyCode::A);
    ScriptedInput::KeyUp(KeyCode::LeftControl);
    Step();
    EXPECT_TRUE(field->isAllSelected());
    EXPECT_EQ(field->text(), "75");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    Type("12");
    Key(KeyCode::Return);
    // Replacing, selecting again and emptying all belonged to one edit, so only Return reported a
    // text.
    EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
    EXPECT_FALSE(highlight->enabled());

    // Escape after replacing puts back the text it started with.
    Tap(At({}));
    // The tap selected the 12 whole again, so the 9 replaces it before Escape brings it back.
    Type("9");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "12");
}

TEST_F(InputFieldTest, TextSetFromCodeKeepsTheRulesToo) {
    field->SetText("-98765");
    // The leading minus counts towards the limit of three, which leaves room for two digits.
    EXPECT_EQ(field->text(), "-98");
}

}  // namespace
