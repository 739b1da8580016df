#pragma once
// Fetches the gallery's catalogue "GalleryMeta.csv" from the content server and reads the cached copy. A
// fetched catalogue replaces the cached one only once it is whole and every row checks out (an empty, HTML
// or error answer, a cut-off body or a bad row leaves the good copy in place); the copy is written beside
// its place and renamed in.
#include <string>

#include "foundation/CsvValue.h"
#include "foundation/SingletonMono.h"

class MetaDownloader final : public SingletonMono<MetaDownloader> {
public:
    // The start-up waits for the catalogue: a server that stalls holds it back this long at most.
    static constexpr int kRequestTimeoutMs = 15000;

    std::string serverRoot;    // ServerClient.serverURL
    std::string localRoot;     // the persistent data folder; empty: no cache
    std::string fileName;      // "GalleryMeta.csv"
    std::string downloadUrl;   // serverRoot + "/" + fileName
    std::string saveFolder;    // localRoot + "/JigsawGallery"
    std::string metaFilePath;  // the cached catalogue

    void Initialize(const std::string& serverURL, const std::string& rootPath, const std::string& metaFileName);
    // GET of the catalogue; ServerClient.OnInitialized follows in every case, once.
    void DownloadMetaFile();
    // The cached catalogue, or no rows when it is missing or refused (the error is logged).
    CsvRows ReadMeta() const;
};
