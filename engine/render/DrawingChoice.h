#pragma once
// Which of SDL's renderers suits the display: the accelerated one where a graphics processor draws, the
// software one where the only OpenGL is a software rasteriser (it would draw on the processor anyway, and at a
// greater cost than SDL's own software path) or where there is no OpenGL at all. Engine-internal.
#include <string>
#include <string_view>

namespace engine {

struct DrawingChoice {
    bool software = false;
    std::string reason;  // for the log: what was found
};

// Whether an OpenGL renderer name (GL_RENDERER) is one of Mesa's software rasterisers.
bool IsSoftwareOpenGl(std::string_view rendererName);
// SDL_RENDER_DRIVER when set; otherwise asks the display's OpenGL for its renderer's name, from a child
// process. Call it before SDL's video is started; when it cannot ask, it chooses the accelerated renderer.
DrawingChoice ChooseWindowDrawing();

}  // namespace engine
