/*
 * Builds small interface scenes for tests: the interface layer is installed first, in the
 * constructor, then canvases fitted to a screen and rectangles are made by name.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/Ui.h"

using namespace engine;

UiTest::UiTest() { Ui::Install(); }

Canvas* UiTest::MakeCanvas(const std::string& name, Vector2 screen) {
    GameObject* object = GameObject::Create(name, nullptr, true);
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->FitToScreen(screen);
    return canvas;
}

GameObject* UiTest::MakeRect(const std::string& name, GameObject* parent) { return GameObject::Create(name, parent, true); }

// Null if the object has a plain transform.
RectTransform* UiTest::RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }
