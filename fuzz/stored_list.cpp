// The stored-list parser on any stored text, for every element type; an int list that was read saves and
// reads back the same.
#include <cstdlib>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "foundation/UserData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // With no engine, the preference calls reach a store in memory.
    engine::PlayerPrefs::SetString("List", fuzz::Text(data, size));
    const std::vector<int> ints = UserData::LoadListInt("List");
    (void)UserData::LoadListLong("List");
    (void)UserData::LoadListFloat("List");
    (void)UserData::LoadListBool("List");
    (void)UserData::LoadListString("List");
    (void)UserData::CSVToList(fuzz::Text(data, size));
    UserData::SaveList("Again", ints);
    if (UserData::LoadListInt("Again") != ints) std::abort();
    return 0;
}
