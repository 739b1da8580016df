#pragma once
// What the picker reads from the content client, which does not stand in the game yet: the picture
// catalogue, one row per gallery picture with its number ("No") and theme ("Theme"). Until the client is
// in the game the catalogue is empty, so no theme has pictures and no jigsaw event can be made.
#include <string>
#include <vector>

#include "foundation/Seam.h"

struct GalleryCatalogueRow {
    int number = 0;
    std::string theme;
};

struct RandomManagerHooks {
    // ServerClient.metaInfo read through ServerClient.metaCategory ("No", "Theme").
    Seam<std::vector<GalleryCatalogueRow>()> serverClientCatalogue{"RandomManager.hooks.serverClientCatalogue"};
};
