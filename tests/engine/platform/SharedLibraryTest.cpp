#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

using Cosine = double(double);

TEST(SharedLibraryTest, ALibraryThatIsNotThereFailsWithTheLoadersReason) {
    engine::SharedLibrary library("libplimberry-missing.so.1");
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(library.error().find("libplimberry-missing.so.1"), std::string::npos) << library.error();

    // Asking it for a function fails too, and keeps saying why the library is not there.
    Cosine* cosine = [](double) { return 0.0; };
    EXPECT_FALSE(library.Resolve(cosine, "cos"));
    EXPECT_EQ(cosine, nullptr);
    EXPECT_NE(library.error().find("libplimberry-missing.so.1"), std::string::npos) << library.error();
}

TEST(SharedLibraryTest, AFunctionIsFoundByNameAndAMissingOneFailsWithItsName) {
    engine::SharedLibrary library("libm.so.6");
    ASSERT_TRUE(library.IsOpen()) << library.error();
    EXPECT_EQ(library.error(), "");

    Cosine* cosine = nullptr;
    ASSERT_TRUE(library.Resolve(cosine, "cos")) << library.error();
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    Cosine* missing = cosine;
    EXPECT_FALSE(library.Resolve(missing, "plimberry_no_such_function"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(library.error().find("plimberry_no_such_function"), std::string::npos) << library.error();

    // The library stays usable after a miss.
    Cosine* again = nullptr;
    EXPECT_TRUE(library.Resolve(again, "cos"));
    EXPECT_EQ(again, cosine);
}

}  // namespace
