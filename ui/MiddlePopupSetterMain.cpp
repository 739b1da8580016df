#include <string_view>

#include "engine/platform/Application.h"
#include "foundation/GlobalDefine.h"
#include "ui/MiddlePopupSetter.h"

void MiddlePopupSetter::OnButton_Main_Close(std::string_view window) {
    CloseTo(window.empty() ? GlobalDefine::window_main : window);
}

// The player asked to leave the game; everything the game keeps is stored as it changes.
void MiddlePopupSetter::OnButton_Main_Quit() { engine::Application::Quit(); }
