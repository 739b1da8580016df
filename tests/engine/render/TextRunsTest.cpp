/*
 * Splits text into atoms, the pieces that line breaking and font choice work on, and checks their
 * text, script and whether a line may break before them. Atoms wraps a string in one white span,
 * as colour plays no part here.
 */
#include "engine/render/TextRuns.h"

#include <gtest/gtest.h>

using engine::SplitAtoms;
using engine::TextScript;

namespace {

std::vector<engine::TextAtom> Atoms(const char* text) { return SplitAtoms({{text, engine::Color::White()}}); }

TEST(TextRunsTest, WordsKeepTheirSpacesAndDigitsJoinTheWord) {
    const auto atoms = Atoms("Level 12 clear!");
    // The five are Level, a space, 12, a space and clear! with its mark attached.
    ASSERT_EQ(atoms.size(), 5u);
    EXPECT_EQ(atoms[0].utf8, "Level");
    EXPECT_TRUE(atoms[1].space);
    EXPECT_EQ(atoms[2].utf8, "12");
    EXPECT_TRUE(atoms[2].breakBefore);
    EXPECT_EQ(atoms[4].utf8, "clear!");
    for (const auto& atom : atoms) EXPECT_EQ(atom.script, TextScript::Latin);
}

TEST(TextRunsTest, ScriptsSplitAWordWithoutABreakAndHanCharactersStandAlone) {
    const auto korean = Atoms("5개");
    ASSERT_EQ(korean.size(), 2u);
    EXPECT_EQ(korean[0].script, TextScript::Latin);
    EXPECT_EQ(korean[1].script, TextScript::Hangul);
    // The script changes here, but a line must not be broken between the digit and its counter.
    EXPECT_FALSE(korean[1].breakBefore);

    const auto japanese = Atoms("日本語");
    ASSERT_EQ(japanese.size(), 3u);
    for (const auto& atom : japanese) {
        EXPECT_EQ(atom.script, TextScript::Han);
        EXPECT_TRUE(atom.breakBefore);
    }
}

TEST(TextRunsTest, SpacesAndMarksTakeTheScriptAroundThem) {
    const auto atoms = Atoms("«مرحبا» ok");
    // The marks stay within the Arabic word, and the space takes the script of the word before it.
    ASSERT_EQ(atoms.size(), 3u);
    EXPECT_EQ(atoms[0].script, TextScript::Arabic);  // the opening mark takes the word's script
    EXPECT_EQ(atoms[1].script, TextScript::Arabic);
    EXPECT_EQ(atoms[2].script, TextScript::Latin);
}

TEST(TextRunsTest, ArabicIndicDigitsStandApartFromTheRightToLeftWord) {
    const auto atoms = Atoms("المستوى١٢");
    ASSERT_EQ(atoms.size(), 2u);
    EXPECT_EQ(atoms[0].script, TextScript::Arabic);
    EXPECT_EQ(atoms[1].script, TextScript::ArabicDigits);
    EXPECT_FALSE(atoms[1].breakBefore);
}

TEST(TextRunsTest, BrokenUtf8IsReadAsReplacementCharacters) {
    std::string broken = "a\xE2\x82";
    std::size_t at = 0;
    EXPECT_EQ(engine::NextCodepoint(broken, at), U'a');
    EXPECT_EQ(engine::NextCodepoint(broken, at), char32_t{0xFFFD});
    // E2 82 starts a three-byte character that never ends. Only the E2 is consumed, so reading
    // goes on at the very next byte.
    EXPECT_EQ(at, 2u);
    EXPECT_FALSE(Atoms(broken.c_str()).empty());
}

}  // namespace
