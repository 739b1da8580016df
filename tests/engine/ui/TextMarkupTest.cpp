/*
 * Checks that a string with colour tags is split into runs of plain text, one colour to a run, in
 * reading order. The cases are rows of input and expected runs, read against a white base colour.
 * Tags that do not parse are expected back as ordinary text, not as an error.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextMarkup.h"

using namespace engine;

namespace {

struct Expected {
    std::string text;
    Color color;
};

struct MarkupCase {
    const char* name;
    const char* input;
    std::vector<Expected> spans;
};

// White, the same as #FFFFFF, which is why in the last case the tagged a joins the b after it,
// across the empty pink run.
const Color base{1, 1, 1, 1};
const Color pink = Color::FromRGBA8(0xEC, 0x46, 0xEB);
const Color halfRed = Color::FromRGBA8(0xFF, 0, 0, 0x80);

TEST(TextMarkup, ColourTagsSplitTheTextIntoRuns) {
    const MarkupCase cases[] = {
        {"no tags", "Level 12", {{"Level 12", base}}},
        {"one tag in the middle", "Get <color=#EC46EB>3 stars</color> now", {{"Get ", base}, {"3 stars", pink}, {" now", base}}},
        {"eight digits carry alpha", "<color=#FF000080>x</color>", {{"x", halfRed}}},
        {"nested tags return to the outer colour", "<color=#EC46EB>a<color=#FF000080>b</color>c</color>d",
         {{"a", pink}, {"b", halfRed}, {"c", pink}, {"d", base}}},
        {"an unclosed tag colours the rest", "<color=#EC46EB>rest", {{"rest", pink}}},
        {"a stray closing tag stays text", "a</color>b", {{"a</color>b", base}}},
        {"a malformed code stays text", "<color=#XYZ>a</color>", {{"<color=#XYZ>a</color>", base}}},
        {"a lone bracket stays text", "1 < 2", {{"1 < 2", base}}},
        {"UTF-8 passes through", "<color=#EC46EB>별</color>★", {{"별", pink}, {"★", base}}},
        {"runs of one colour join, empty runs vanish", "<color=#FFFFFF>a</color><color=#EC46EB></color>b", {{"ab", base}}},
    };
    for (const auto& c : cases) {
        const auto spans = SplitColorTags(c.input, base);
        // A wrong count ends the test here, since the loop below uses one index for both lists.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.name;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].utf8, c.spans[i].text) << c.name << " run " << i;
            EXPECT_EQ(spans[i].color, c.spans[i].color) << c.name << " run " << i;
        }
    }
}

}  // namespace
