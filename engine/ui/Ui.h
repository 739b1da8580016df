#pragma once
// Hooks the interface into the engine: objects created as interface objects get a RectTransform. Call once
// before building interface trees (the app and the test fixtures do); calling again does nothing.
namespace engine {

class Ui {
public:
    static void Install();
};

}  // namespace engine
