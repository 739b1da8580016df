#pragma once
// Names that authoring commands take from the command line and join onto folders: a file or folder name
// must stay one plain name, so that no argument can point a copy or a delete outside the level folders.
#include <string_view>

class LevelFileNames final {
public:
    LevelFileNames() = delete;

    // One path segment: not empty (unless allowed), not "." or "..", no separator, no control character.
    static bool IsPlainName(std::string_view name, bool allowEmpty = false);
};
