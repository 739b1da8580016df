/*
 * Turns scripted and platform events into the input state of one frame. A hook in the input stage
 * calls RunFrame, and touches are derived last because they need the final buttons, keys and
 * pointer of the frame. Held state carries over between frames, while down and up mark only the
 * changes.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TimeState.h"

namespace engine {

InputState::InputState(Engine& engine) : owner(engine) {
    // The hook captures this, so the destructor has to remove it before the state is gone.
    hookId = owner.AddHook(FrameStage::Input, [this] { RunFrame(); });
}

InputState::~InputState() { owner.RemoveHook(hookId); }

InputState& InputState::Of(Engine& engine) {
    if (InputState* state = engine.GetService<InputState>()) return *state;
    // The constructor adds the hook, so the first call also fixes its place among the input hooks.
    engine.SetService(std::make_unique<InputState>(engine));
    return *engine.GetService<InputState>();
}

InputState& InputState::Current() { return Of(Engine::Current()); }

void InputState::RunFrame() {
    // Changes hold for exactly the frame they happened in.
    for (Button& b : buttons) b.down = b.up = false;
    keys.down.reset();
    keys.up.reset();
    wheel = {};
    text.clear();
    ApplyScripted(owner.time().frameCount);
    if (platformEvents) PumpPlatformEvents(owner, *this);
    UpdateTouches();
}

void InputState::PointerMoved(Vector2 position) { pointer = position; }

void InputState::ButtonChanged(int button, bool down, Vector2 position) {
    // The pointer moves even when the button number is then rejected.
    pointer = position;
    if (!Valid(button)) return;
    Button& b = buttons[button];
    // Only a real change sets a flag, so a repeated down is no new press. A press and release in
    // one frame leave down and up both true and held false.
    if (down && !b.held) b.down = true;
    if (!down && b.held) b.up = true;
    b.held = down;
}

void InputState::KeyChanged(KeyCode key, bool down) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    const std::size_t i = Index(key);
    if (down && !keys.held.test(i)) keys.down.set(i);
    if (!down && keys.held.test(i)) keys.up.set(i);
    keys.held.set(i, down);
}

void InputState::Queue(ScriptedEvent event) {
    // At frame 10, an event asked for frame -1 or 10 is moved to 11.
    event.frame = std::max(event.frame, owner.time().frameCount + 1);
    scripted.push_back(std::move(event));
}

void InputState::ApplyScripted(int frame) {
    // Due events run in the order queued, not sorted by frame; the rest keep their order for later
    // frames.
    std::vector<ScriptedEvent> later;
    for (ScriptedEvent& e : scripted) {
        if (e.frame > frame) {
            later.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
            case EventKind::Move: PointerMoved(e.position); break;
            case EventKind::ButtonDown: ButtonChanged(e.button, true, e.position); break;
            case EventKind::ButtonUp: ButtonChanged(e.button, false, e.position); break;
            case EventKind::KeyDown: KeyChanged(e.key, true); break;
            case EventKind::KeyUp: KeyChanged(e.key, false); break;
            case EventKind::Wheel: Wheel(e.position); break;
            case EventKind::Text: TextTyped(e.text); break;
        }
    }
    scripted = std::move(later);
}

void InputState::UpdateTouches() {
    // Finger 0 follows the left button; finger 1, with Ctrl held, mirrors it through the screen's centre.
    std::vector<Touch> now;
    // The release frame still counts, so the finger is there to report Ended.
    const bool first = buttons[0].held || buttons[0].up;
    const bool ctrl = keyHeld(KeyCode::LeftControl) || keyHeld(KeyCode::RightControl);
    if (first) now.push_back({0, pointer, {}, TouchPhase::Moved});
    // On a 720 x 1280 screen, a pointer at (100, 200) puts finger 1 at (620, 1080).
    if (first && ctrl && multiTouchEnabled) now.push_back({1, screen - pointer, {}, TouchPhase::Moved});
    for (Touch& t : now) {
        // An ended touch does not match, so a new press starts with Began and no delta.
        auto before = std::find_if(lastTouches.begin(), lastTouches.end(),
                                   [&](const Touch& o) { return o.fingerId == t.fingerId && o.phase != TouchPhase::Ended; });
        const bool lifted = t.fingerId == 0 ? buttons[0].up && !buttons[0].held : buttons[0].up || !ctrl;
        if (before == lastTouches.end()) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = t.position - before->position;
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        // A tap pressed and released within one frame stays Began here; the loop below reports its
        // Ended in the next frame.
        if (lifted && before != lastTouches.end()) t.phase = TouchPhase::Ended;
    }
    // A finger that was there and is gone without its release frame (Ctrl let go) ends now.
    for (const Touch& old : lastTouches) {
        const bool kept = std::any_of(now.begin(), now.end(), [&](const Touch& t) { return t.fingerId == old.fingerId; });
        if (!kept && old.phase != TouchPhase::Ended) now.push_back({old.fingerId, old.position, {}, TouchPhase::Ended});
    }
    // Ended fingers were appended at the back, so sorting restores finger order for index access.
    std::sort(now.begin(), now.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    touches = now;
    lastTouches = std::move(now);
}

}  // namespace engine
