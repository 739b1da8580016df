// The gallery the game ships is what seeds the cache on a first start without network: its catalogue must
// be one the client takes, every picture and video whole, and enough pictures for the first jigsaw events.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/MediaCheck.h"
#include "engine/render/PictureFiles.h"
#include "foundation/EventDefine.h"
#include "foundation/ServerDefine.h"
#include "services/CopyResources.h"
#include "services/GalleryCatalogue.h"

namespace {

const std::string kGallery = PLIMBERRY_SOURCE_DIR "/StreamingAssets/JigsawGallery";

TEST(ShippedGalleryTest, EveryListedPictureIsWholeAndEveryThemeHasAJigsawEventsWorth) {
    const std::optional<std::string> text = engine::Files::ReadAllText(kGallery + "/GalleryMeta.csv");
    ASSERT_TRUE(text);
    const GalleryCatalogue::Parsed catalogue = GalleryCatalogue::Parse(*text);
    ASSERT_TRUE(catalogue.error.empty()) << catalogue.error;

    std::map<std::string, int> perTheme;
    std::set<std::string> listed;
    int videos = 0;
    for (const CsvRow& row : catalogue.rows) {
        const std::string theme = CsvField(row, "Theme").ToString();
        char name[8];
        std::snprintf(name, sizeof name, "%04d", CsvField(row, "No").ToInt());
        const std::string picture = theme + "/" + name + ".jpg";
        SCOPED_TRACE(picture);
        ++perTheme[theme];
        listed.insert(picture);
        const auto bytes = engine::Files::ReadAllBytes(kGallery + "/" + picture);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(engine::CheckJpegPicture(*bytes, {}), "");
        if (CsvField(row, "Video").ToString() == "1") {
            ++videos;
            const std::string video = theme + "/" + name + ".mp4";
            listed.insert(video);
            EXPECT_EQ(CopyResources::CheckGalleryFile(kGallery + "/" + video), "");
        }
    }
    for (std::string_view theme : ServerDefine::JigsawThemes)
        EXPECT_GE(perTheme[std::string(theme)], EventDefine::Jigsaw_ImageCount) << theme;
    EXPECT_GE(videos, 1);
    // The first jigsaw event of every player shows these pictures of the first theme.
    for (int number : EventDefine::First_Jigsaw_Images)
        EXPECT_EQ(CsvField(catalogue.rows[static_cast<size_t>(number - 1)], "Theme").ToString(), ServerDefine::JigsawThemes[0]);

    // Nothing is shipped that the catalogue does not list.
    for (std::string_view theme : ServerDefine::JigsawThemes)
        for (const std::string& file : engine::Files::ListFiles(kGallery + "/" + std::string(theme)))
            EXPECT_TRUE(listed.contains(std::string(theme) + "/" + file)) << theme << "/" << file;
}

}  // namespace
