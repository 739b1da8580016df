// How a window chooses its renderer: which OpenGL renderer names are Mesa's software rasterisers (then the
// window draws with SDL's software renderer), and what asking the display gives.
#include "engine/render/DrawingChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

TEST(DrawingChoiceTest, MesasSoftwareRasterisersAreToldFromGraphicsProcessors) {
    struct Case {
        std::string name;
        bool software;
    };
    const std::vector<Case> cases = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"LLVMPIPE (LLVM 12.0.0, 128 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsSoftwareOpenGl(c.name), c.software) << '"' << c.name << '"';
}

// Asked on the dummy display, which has no OpenGL at all: the question goes to a child process and its answer
// comes back; the driver set by name chooses without asking.
TEST(DrawingChoiceTest, ADisplayWithoutOpenGlDrawsInSoftwareAndANamedDriverChooses) {
    const char* before = std::getenv("SDL_RENDER_DRIVER");
    const std::string kept = before ? before : "";
    unsetenv("SDL_RENDER_DRIVER");
    const engine::DrawingChoice asked = engine::ChooseWindowDrawing();
    EXPECT_TRUE(asked.software) << asked.reason;
    EXPECT_NE(asked.reason.find("no OpenGL"), std::string::npos) << asked.reason;
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    const engine::DrawingChoice named = engine::ChooseWindowDrawing();
    EXPECT_FALSE(named.software) << named.reason;
    if (before) setenv("SDL_RENDER_DRIVER", kept.c_str(), 1);
    else unsetenv("SDL_RENDER_DRIVER");
}
