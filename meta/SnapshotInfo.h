#pragma once
// One level's board picture: "LevelData_{level}.jpg", the level and the picture's full path in the
// persistent folder's snapshots.
#include <string>

struct SnapshotInfo {
    std::string name;
    int level = 0;
    std::string fullPathImage;

    SnapshotInfo() = default;
    SnapshotInfo(int level, std::string fullPathImage);

    bool Exist() const;

    bool operator==(const SnapshotInfo&) const = default;
};
