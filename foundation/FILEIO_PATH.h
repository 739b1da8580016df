#pragma once
// The three places a text-store file can live (their folders: FileIO::Application and FileIOPath).

enum class FILEIO_PATH {
    PERSISTENT_DATAPATH = 0,  // the player's own folder: always enciphered
    STREAMING_ASSETS = 1,     // the shipped data: enciphered only with FileIO::useEncrypt
    RESOURCES = 2,            // the text resources: plain, read by path and written while authoring
};
