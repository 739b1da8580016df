// The calls into parts of the game that are not built yet: the started game scene leaves exactly these
// seams unfilled, each with the part it waits for. A seam whose part lands is filled (or replaced by the
// direct call) and leaves this list; a new seam joins it with its part named.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "tests/scenes/LaunchedGameFixture.h"

namespace {

// Seam name -> the screen or service it waits for.
const std::map<std::string, std::string>& SeamsOfPartsNotBuiltYet() {
    static const std::map<std::string, std::string> seams = [] {
        std::map<std::string, std::string> all;
        // Every part the game scene calls into is built, so none waits. A seam into a part not built yet
        // joins here as add("the part", {"Owner.member"}).
        [[maybe_unused]] const auto add = [&all](const std::string& waitsFor, std::initializer_list<const char*> names) {
            for (const char* name : names) all[name] = waitsFor;
        };
        return all;
    }();
    return seams;
}

using UnfilledSeamsTest = LaunchedGameTest;

TEST_F(UnfilledSeamsTest, TheGameSceneLeavesOnlyTheSeamsOfPartsNotBuiltYet) {
    Launch();
    std::vector<std::string> expected;
    for (const auto& [name, waitsFor] : SeamsOfPartsNotBuiltYet()) expected.push_back(name);
    const std::vector<std::string> unfilled = SeamBase::Unfilled();
    std::vector<std::string> unexpected, filled;
    std::set_difference(unfilled.begin(), unfilled.end(), expected.begin(), expected.end(), std::back_inserter(unexpected));
    std::set_difference(expected.begin(), expected.end(), unfilled.begin(), unfilled.end(), std::back_inserter(filled));
    for (const std::string& name : unexpected) ADD_FAILURE() << name << " is left unfilled, yet no missing part is named for it";
    for (const std::string& name : filled)
        ADD_FAILURE() << name << " is filled now (" << SeamsOfPartsNotBuiltYet().at(name) << " landed?): take it off the list";
}

}  // namespace
