// The two stores behave alike: every test here runs on the memory store and on the SQLite file store.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PrefStore;

// The parameter is the store's name, and each test body runs once per name. Tests use the store
// member and must not assume which kind is behind it.
class PrefStoreTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    std::unique_ptr<PrefStore> Open() {
        // Any name but "file" gives the memory store, so a new kind needs a branch here as well as
        // an entry in the list at the end.
        return GetParam() == "file" ? engine::MakeFilePrefStore(folder / "prefs.db") : engine::MakeMemoryPrefStore();
    }

    // Must stay above store: members are built in this order and Open uses the folder, and they
    // are destroyed in reverse, so the file is closed before its folder goes.
    enginetest::TempFolder folder;
    std::unique_ptr<PrefStore> store = Open();
};

TEST_P(PrefStoreTest, IntegersRoundTrip) {
    const struct { const char* key; int value; } cases[] = {
        {"Zero", 0}, {"Negative", -17}, {"Largest", INT_MAX}, {"Smallest", INT_MIN}, {"Bool_True", 1},
    };
    // All keys are written before any is read, so a write that disturbs another key shows up. The
    // default 99 is none of the values, so a lost key cannot pass.
    for (const auto& c : cases) store->SetInt(c.key, c.value);
    for (const auto& c : cases) EXPECT_EQ(store->GetInt(c.key, 99), c.value) << c.key;
}

TEST_P(PrefStoreTest, DecimalsRoundTripExactly) {
    const struct { const char* key; float value; } cases[] = {
        {"Tenth", 0.1f}, {"Negative", -2.75f}, {"Huge", 3.0e38f}, {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Infinite", std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) store->SetFloat(c.key, c.value);
    // Compared with exact equality, not a tolerance: a store that went through rounded decimal
    // text could lose 0.1f or the smallest denormal.
    for (const auto& c : cases) EXPECT_EQ(store->GetFloat(c.key, 99.0f), c.value) << c.key;
}

TEST_P(PrefStoreTest, TextsRoundTripByteForByte) {
    // The explicit length 3 keeps the byte after the NUL; built from a plain literal the string
    // would end at "a". The empty text must come back as "" and not as the default, since it is
    // stored and not missing.
    const struct { const char* key; std::string value; } cases[] = {
        {"Empty", ""},
        {"List", "3,15,7"},
        {"Korean", "플림베리 ☆"},
        {"Quotes", "it's \"quoted\"; DROP TABLE prefs; --"},
        {"InnerNul", std::string("a\0b", 3)},
        {"Long", std::string(200000, 'x')},
    };
    for (const auto& c : cases) store->SetString(c.key, c.value);
    for (const auto& c : cases) EXPECT_EQ(store->GetString(c.key, "default"), c.value) << c.key;
}

TEST_P(PrefStoreTest, UnusualKeysAreKeptApart) {
    // Holds pairs that a careless store would merge: two keys that differ only in case, and two
    // that are the same up to a NUL byte.
    const std::string keys[] = {"", " ", "Usedinfo_Level_12", "usedinfo_level_12", "'; DELETE FROM prefs; --",
                                "열쇠", std::string("k\0x", 3), std::string("k\0y", 3)};
    // Each key stores its own index, so a merge shows: if case were ignored, index 3 would
    // overwrite index 2 and the read of key 2 would give 3.
    for (size_t i = 0; i < std::size(keys); ++i) store->SetInt(keys[i], static_cast<int>(i));
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << i;
}

TEST_P(PrefStoreTest, MissingKeysGiveTheCallersDefault) {
    EXPECT_EQ(store->GetInt("Missing", 42), 42);
    EXPECT_EQ(store->GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("Missing", "empty"), "empty");
    EXPECT_FALSE(store->HasKey("Missing"));
}

TEST_P(PrefStoreTest, ALaterWriteReplacesTheValueAndItsType) {
    store->SetInt("Key", 5);
    store->SetInt("Key", 6);
    EXPECT_EQ(store->GetInt("Key", 0), 6);
    store->SetString("Key", "text");
    EXPECT_EQ(store->GetString("Key", ""), "text");
    // The text replaced the number 6 altogether, so an integer read finds none and gives the
    // default.
    EXPECT_EQ(store->GetInt("Key", -1), -1);
}

// Reads with another type than the key was written with.
TEST_P(PrefStoreTest, ReadingWithAnotherType) {
    struct Case {
        const char* name;
        void (*write)(PrefStore&);
        int asInt;          // GetInt(key, -1)
        float asFloat;      // GetFloat(key, -1)
        const char* asText; // GetString(key, "default")
    };
    // Decimals read as integers are cut toward zero, so -2.9 gives -2 and not -3, and are held to
    // the int range, so 3.0e9 gives INT_MAX. Text is not parsed: "12" read as a number gives the
    // default -1, and numbers read as text give "default".
    const Case cases[] = {
        {"int", [](PrefStore& s) { s.SetInt("K", 7); }, 7, 7.0f, "default"},
        {"decimal", [](PrefStore& s) { s.SetFloat("K", 2.9f); }, 2, 2.9f, "default"},
        {"negative decimal", [](PrefStore& s) { s.SetFloat("K", -2.9f); }, -2, -2.9f, "default"},
        {"decimal above int", [](PrefStore& s) { s.SetFloat("K", 3.0e9f); }, INT_MAX, 3.0e9f, "default"},
        {"decimal below int", [](PrefStore& s) { s.SetFloat("K", -3.0e9f); }, INT_MIN, -3.0e9f, "default"},
        {"number as text", [](PrefStore& s) { s.SetString("K", "12"); }, -1, -1.0f, "12"},
    };
    for (const Case& c : cases) {
        c.write(*store);
        EXPECT_EQ(store->GetInt("K", -1), c.asInt) << c.name;
        EXPECT_EQ(store->GetFloat("K", -1.0f), c.asFloat) << c.name;
        EXPECT_EQ(store->GetString("K", "default"), c.asText) << c.name;
    }
}

TEST_P(PrefStoreTest, NotANumberStaysNotANumber) {
    // SQLite turns a NaN it is given into NULL, so the file store cannot rely on the plain column
    // value to match the memory store here.
    store->SetFloat("K", std::nanf(""));
    EXPECT_TRUE(std::isnan(store->GetFloat("K", 1.0f)));
    EXPECT_EQ(store->GetInt("K", -1), -1);
}

TEST_P(PrefStoreTest, DeleteRemovesOnlyThatKey) {
    store->SetInt("Keep", 1);
    store->SetString("Drop", "x");
    store->DeleteKey("Drop");
    // Deleting a key that was never written must do nothing.
    store->DeleteKey("NeverWritten");
    EXPECT_FALSE(store->HasKey("Drop"));
    EXPECT_EQ(store->GetString("Drop", "gone"), "gone");
    EXPECT_TRUE(store->HasKey("Keep"));
    EXPECT_EQ(store->GetInt("Keep", 0), 1);
}

TEST_P(PrefStoreTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    store->SetInt("A", 1);
    store->SetFloat("B", 2.0f);
    store->SetString("C", "3");
    store->DeleteAll();
    for (const char* key : {"A", "B", "C"}) EXPECT_FALSE(store->HasKey(key)) << key;
    store->SetInt("A", 4);
    EXPECT_EQ(store->GetInt("A", 0), 4);
}

TEST_P(PrefStoreTest, KeysAreListedByTheirBeginning) {
    for (const char* key : {"Usedinfo_Level_12", "Usedinfo_Level_Summary", "Usedinfo_Level_3", "Usedinfo_Jigsaw_3",
                            "usedinfo_level_4", "Usedinfo_Level", "Usedinfo_Level_%", "COIN"})
        store->SetString(key, "x");
    // An integer among the texts: the listing goes by key, whatever the type of the value.
    store->SetInt("Usedinfo_Level_7", 1);
    using Keys = std::vector<std::string>;
    // The order is by bytes: '%' comes before the digits and the digits before 'S', and "12" comes
    // before "3" because they are compared as text. "Usedinfo_Level" is left out for lacking the
    // last underscore.
    EXPECT_EQ(store->KeysStartingWith("Usedinfo_Level_"),
              (Keys{"Usedinfo_Level_%", "Usedinfo_Level_12", "Usedinfo_Level_3", "Usedinfo_Level_7", "Usedinfo_Level_Summary"}));
    // Pattern characters of SQL are plain characters here.
    EXPECT_EQ(store->KeysStartingWith("Usedinfo_Level_%"), Keys{"Usedinfo_Level_%"});
    // As an SQL pattern this would match nearly every key above; taken literally, no key begins
    // with it.
    EXPECT_EQ(store->KeysStartingWith("Usedinfo%"), Keys{});
    EXPECT_EQ(store->KeysStartingWith("Nothing"), Keys{});
    store->DeleteKey("Usedinfo_Level_3");
    EXPECT_EQ(store->KeysStartingWith("Usedinfo_J"), Keys{"Usedinfo_Jigsaw_3"});
    // Five keys matched before, and one has been deleted.
    EXPECT_EQ(store->KeysStartingWith("Usedinfo_Level_").size(), 4u);
}

// The lambda puts the parameter into the test's name, so a failure tells which store broke. gtest
// accepts only letters, digits and underscores there, which limits what a new parameter can be
// called.
INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreTest, testing::Values("memory", "file"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
