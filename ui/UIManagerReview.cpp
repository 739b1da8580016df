#include "engine/platform/Application.h"
#include "ui/PageAddresses.h"
#include "ui/UIManager.h"

// The rating is left on the game's store page; the game asks for no in-app review.
void UIManager::ReviewURLOpen() { engine::Application::OpenURL(PageAddresses::StorePage()); }
