// The player data store's typed access to the preference store: single values and stored lists.
#include "foundation/UserData.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "engine/store/PlayerPrefs.h"
#include "foundation/CsvValue.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/SaturatingAdd.h"

namespace {

// "-" and digits only, the whole text, within 64 bits.
bool ParseInt64(std::string_view text, int64_t& out) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "12a" gives 12 with `end` on the "a",
    // so only the comparison with the end of the text refuses it. `out` is written on success
    // alone, and a refused text leaves the caller's value as it was.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Letter case is ignored, so the "True" and "False" that SaveList writes are read as well as
// "TRUE". "1" and "0" are refused here, although a single bool is stored as such an integer.
bool ParseBool(std::string_view text, bool& out) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        // Equal sizes were checked first, which keeps `b[i]` in range. Setting bit 0x20 folds an
        // ASCII capital onto its small letter: "T" is 0x54 and becomes 0x74, "t".
        for (size_t i = 0; i < a.size(); ++i)
            if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
        return true;
    };
    if (same(text, "true")) out = true;
    else if (same(text, "false")) out = false;
    else return false;
    return true;
}

// The pieces of a stored list, none for the forms of an empty list.
std::vector<std::string> StoredPieces(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(key, EventDefine::strEmpty);
    // CSVToList would turn "" into one empty piece, so the empty forms have to be caught before
    // it. A missing key arrives here as the default passed above and takes the same way out.
    if (text.empty() || text == EventDefine::strEmpty) return {};
    return UserData::CSVToList(text);
}

// Reads each piece with `parse`; a piece that does not read is left out, so one bad number does not
// cost the player the rest of the list.
template <class T, class Parse>
std::vector<T> LoadPieces(std::string_view key, Parse parse, const std::source_location& where) {
    std::vector<T> out;
    for (const std::string& piece : StoredPieces(key)) {
        T value{};
        // A left-out piece is gone from the returned list only; the stored text keeps it until the
        // list is saved again. `where` comes from the public loader, so the warning points at that
        // loader and not at this shared helper.
        if (parse(piece, value)) out.push_back(value);
        else Debug::LogAt(engine::LogLevel::Warning, Format("{0}: \"{1}\" is not a list element; left out", key, piece), where);
    }
    return out;
}

template <class T, class Text>
std::string Join(const std::vector<T>& list, Text text) {
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        // The comma goes before each element but the first: {3, 7} gives "3,7". A trailing comma
        // would read back as an extra empty piece.
        if (i > 0) joined += ',';
        joined += text(list[i]);
    }
    return joined;
}

void DefaultListFault(std::string_view key, std::string_view element) {
    (void)key;
    (void)element;
    // The negated literal is false, so this stops whenever asserts are compiled in. With NDEBUG
    // the line vanishes, and the casts above keep the parameters from counting as unused.
    assert(!"a stored list element holds ',' and would read back as two elements");
}

}  // namespace

std::function<void(std::string_view, std::string_view)> UserData::listElementFault = DefaultListFault;

bool UserData::LoadData(std::string_view key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}
int UserData::LoadData(std::string_view key, int defaultValue) { return engine::PlayerPrefs::GetInt(key, defaultValue); }
int64_t UserData::LoadData(std::string_view key, int64_t defaultValue) {
    if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
    int64_t value = defaultValue;
    // A text that is not wholly a 64-bit number gives the default, never a partly read value.
    return ParseInt64(engine::PlayerPrefs::GetString(key, ""), value) ? value : defaultValue;
}
float UserData::LoadData(std::string_view key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
std::string UserData::LoadData(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}
// Without this overload a literal would pick the bool one, because pointer to bool is a standard
// conversion and wins over the conversion to string_view. Null is read as "", since a string_view
// must not be built from a null pointer.
std::string UserData::LoadData(std::string_view key, const char* defaultValue) {
    return LoadData(key, std::string_view(defaultValue ? defaultValue : ""));
}

void UserData::SaveData(std::string_view key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
void UserData::SaveData(std::string_view key, int value) { engine::PlayerPrefs::SetInt(key, value); }
void UserData::SaveData(std::string_view key, int64_t value) {
    // to_string writes digits with an optional "-", just the form ParseInt64 accepts, so the full
    // 64-bit range survives the trip through text.
    engine::PlayerPrefs::SetString(key, std::to_string(value));
}
void UserData::SaveData(std::string_view key, float value) { engine::PlayerPrefs::SetFloat(key, value); }
void UserData::SaveData(std::string_view key, std::string_view value) { engine::PlayerPrefs::SetString(key, value); }
void UserData::SaveData(std::string_view key, const char* value) {
    SaveData(key, std::string_view(value ? value : ""));
}
bool UserData::HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }

// A `defaultValue` below 0 takes the same path as a bad stored value: with no key stored, it logs
// the warning and stores 0.
int UserData::LoadCount(std::string_view key, int defaultValue) {
    const int value = LoadData(key, defaultValue);
    if (value >= 0) return value;
    Debug::LogWarning("{0} is stored as {1}, below 0; read and stored as 0", key, value);
    SaveData(key, 0);
    return 0;
}

int UserData::AddCount(std::string_view key, int amount) {
    // LoadCount returns at least 0, so the sum can overflow only at the top. A negative amount is
    // allowed and stops at 0: 3 plus -5 stores 0.
    const int count = std::max(0, SaturatingAdd(LoadCount(key, 0), amount));
    SaveData(key, count);
    return count;
}
void UserData::DeleteData(std::string_view key) { engine::PlayerPrefs::DeleteKey(key); }

std::vector<int> UserData::LoadListInt(std::string_view key) {
    return LoadPieces<int>(key, [](const std::string& p, int& v) { return CsvValue::TryParseInt(p, v); },
                           std::source_location::current());
}
std::vector<int64_t> UserData::LoadListLong(std::string_view key) {
    return LoadPieces<int64_t>(key, ParseInt64, std::source_location::current());
}
std::vector<float> UserData::LoadListFloat(std::string_view key) {
    return LoadPieces<float>(key, [](const std::string& p, float& v) { return CsvValue::TryParseFloat(p, v); },
                             std::source_location::current());
}
std::vector<bool> UserData::LoadListBool(std::string_view key) {
    return LoadPieces<bool>(key, ParseBool, std::source_location::current());
}
// Text needs no parsing, so no piece is left out: "a,,b" gives three elements, the middle one
// empty.
std::vector<std::string> UserData::LoadListString(std::string_view key) { return StoredPieces(key); }

std::vector<std::string> UserData::CSVToList(std::string_view text) {
    // Starting with one empty piece makes `pieces.back()` valid from the first character. A text
    // with n commas gives n + 1 pieces: "1," gives "1" and "". Spaces are kept.
    std::vector<std::string> pieces{std::string()};
    for (char c : text) {
        if (c == ',') pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

// A number's text holds no comma, so this overload has nothing to refuse and returns true.
bool UserData::SaveList(std::string_view key, const std::vector<int>& list) {
    SaveData(key, Join(list, [](int v) { return std::to_string(v); }));
    return true;
}
bool UserData::SaveList(std::string_view key, const std::vector<bool>& list) {
    SaveData(key, Join(list, [](bool v) { return std::string(v ? "True" : "False"); }));
    return true;
}
bool UserData::SaveList(std::string_view key, const std::vector<float>& list) {
    // The decimal sign has to be '.': 1.5 written as "1,5" would read back as two elements.
    SaveData(key, Join(list, FloatToString));
    return true;
}
bool UserData::SaveList(std::string_view key, const std::vector<std::string>& list) {
    // Every element is checked before anything is written, so a refusal leaves the list stored
    // earlier untouched. The first element with a comma ends the search, and only that one is
    // reported.
    for (const std::string& element : list) {
        if (element.find(',') == std::string::npos) continue;
#ifndef NDEBUG
        // The handler may be empty or may return, as a recorder does; the refusal below then goes
        // on as in a release build.
        if (listElementFault) listElementFault(key, element);
#endif
        Debug::LogError("{0}: the element \"{1}\" holds \",\"; the list was not stored", key, element);
        return false;
    }
    SaveData(key, Join(list, [](const std::string& v) -> const std::string& { return v; }));
    return true;
}

// The whole list is written each time, under the key that ReadStoredLists reads; a key changed in
// one place alone would lose the collection at the next start.
void UserData::SaveCollection_PixelArt() { SaveList("Collection_PixelArt", collection_PixelArt); }
void UserData::SaveCollection_Jigsaw() { SaveList("Collection_Jigsaw", collection_Jigsaw); }
void UserData::SaveCollection_Bookmark() { SaveList("Collection_Bookmark", collection_Bookmark); }
