#pragma once
// One row of the level map: its number from the top of the map.
struct ScrollItem {
    int count = 0;
};
