#pragma once
// Pointer tests' fixture: a fresh engine with interface objects, a 720 x 1280 screen (canvas units are
// screen pixels, the canvas centre at (360, 640)), boxes placed by their centre's offset from the screen's
// centre, and the pointer driven through scripted input one frame per step. Header-only, so the game's
// widget tests use it too.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestEngine.h"

// Writes every pointer event its object takes into a log, as "name:event".
class PointerRecorder final : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    bool takesDrag = true;

    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }

private:
    void Note(const char* event) {
        if (log) log->push_back(gameObject()->name + ":" + event);
    }
};

class PointerTest : public EngineTest {
protected:
    static constexpr engine::Vector2 kCentre{360, 640};

    PointerTest() { engine::Ui::Install(); }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject* object = engine::GameObject::Create(name, nullptr, true);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        canvas->FitToScreen({720, 1280});
        return canvas;
    }
    // An object of `size` whose centre sits `offset` from its parent's centre.
    static engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vector2 offset,
                                       engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent, true);
        Rect(object)->Place({0.5f, 0.5f}, size, offset);
        return object;
    }
    // A box with a hit-taking image.
    static engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 offset,
                                    engine::Vector2 size) {
        return MakeBox(name, parent, offset, size)->AddComponent<engine::Image>();
    }
    PointerRecorder* Record(engine::GameObject* object) {
        auto* recorder = object->AddComponent<PointerRecorder>();
        recorder->log = &log;
        return recorder;
    }
    static engine::RectTransform* Rect(engine::GameObject* object) {
        return dynamic_cast<engine::RectTransform*>(object->transform());
    }
    static engine::Vector2 At(engine::Vector2 offset) { return kCentre + offset; }

    void Press(engine::Vector2 screen) {
        engine::ScriptedInput::PointerDown(screen);
        Step();
    }
    void MoveTo(engine::Vector2 screen) {
        engine::ScriptedInput::PointerMove(screen);
        Step();
    }
    void Release(engine::Vector2 screen) {
        engine::ScriptedInput::PointerUp(screen);
        Step();
    }
    // Moves in `steps` even frames from `from` to `to` (the press already made).
    void MoveAlong(engine::Vector2 from, engine::Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i) MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    void Tap(engine::Vector2 screen) {
        Press(screen);
        Release(screen);
    }

    std::vector<std::string> log;
};
