/*
 * Builds the record of a level's picture, deriving its name from the level, and tests whether its
 * file exists.
 */
#include "meta/SnapshotInfo.h"

#include "engine/platform/Files.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"

SnapshotInfo::SnapshotInfo(int level, std::string fullPathImage)
    : name(Format(ServerDefine::SnapshotFileFormat, level)), level(level), fullPathImage(std::move(fullPathImage)) {}

bool SnapshotInfo::Exist() const { return engine::Files::IsFile(fullPathImage); }
