// Bakes the game's painted pictures and synthesised sounds into a build's Resources folder, so that a launch
// loads them instead of making them. The build runs it whenever the game's code changes.
//
//   bakeassets RESOURCES_FOLDER
//       Writes RESOURCES_FOLDER/Baked/Sprites/<atlas>.png and <atlas>.atlas for every painted atlas and
//       RESOURCES_FOLDER/Baked/Sounds/<clip>.wav for every sound, replacing what the Baked folder held.
//       The folder must be a folder of the build, not a link: the baked files never go into the source tree.
#include <cstdio>
#include <string>

#include "scenes/AssetBaking.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bakeassets RESOURCES_FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    if (!scenes::BakeAssets(folder)) {
        std::fprintf(stderr, "bakeassets: the baked assets could not all be written to '%s'\n", folder.c_str());
        return 1;
    }
    return 0;
}
